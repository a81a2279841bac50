#pragma once

#include "framework/data/profile/IData.h"

namespace Zelvane::App::Core::Data {

// Marks the record shared by every profile.
class IGlobalData : public IData {};

}  // namespace Zelvane::App::Core::Data
