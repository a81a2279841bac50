#pragma once

// The sound table lives with the sound player, below every layer that plays a sound.
#include "services/Sound.h"
