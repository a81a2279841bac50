/*
 * Subtracts two zone-less local times, so no conversion to UTC takes place here.
 */
#include "framework/data/profile/DateTimeUtil.h"

#include "engine/core/LocalTime.h"

namespace Zelvane::App::Core::Data {

std::int64_t DateTimeUtil::TimeSinceEpoch() {
    return (Engine::LocalTime::Now() - EpochTime).count();
}

}  // namespace Zelvane::App::Core::Data
