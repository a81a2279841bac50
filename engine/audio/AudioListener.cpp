/*
 * Registers the listener component type; it has no behaviour of its own.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

BJ_REGISTER_COMPONENT(AudioListener);

}  // namespace Engine
