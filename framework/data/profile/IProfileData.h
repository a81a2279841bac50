#pragma once

#include "framework/data/profile/IData.h"

namespace Zelvane::App::Core::Data {

// Marks a named profile's record.
class IProfileData : public IData {};

}  // namespace Zelvane::App::Core::Data
