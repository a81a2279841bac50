#pragma once

#include "screenkit/ScaleScreenUI.h"

// Fits the level map to the screen's shape (ScaleScreenUI); its groups are named in its layout.
class ScaleLevelUI : public ScaleScreenUI {};
