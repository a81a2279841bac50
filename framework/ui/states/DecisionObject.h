#pragma once

#include "engine/scene/Component.h"

// A marker a scene object can carry for the sample states; it does nothing.
class DecisionObject final : public Engine::Component {};
