#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

BJ_REGISTER_COMPONENT(RectMask);

}  // namespace Engine
