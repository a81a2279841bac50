#pragma once

#include "framework/data/profile/AbstractData.h"
#include "framework/data/profile/IGlobalData.h"

namespace Zelvane::App::Core::Data {

// The record shared by every profile ("Global.dat").
class GlobalData : public AbstractData<IGlobalData> {};

}  // namespace Zelvane::App::Core::Data
