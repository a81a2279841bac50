#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Marks the node that hears the scene; only its enabled state means anything. Sound is
// two-dimensional: every source plays at its own volume whether a listener is enabled or not.
class AudioListener final : public Component {};

}  // namespace Engine
