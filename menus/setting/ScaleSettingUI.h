#pragma once

#include "screenkit/ScaleScreenUI.h"

// Fits the settings screen to the screen's shape (ScaleScreenUI); its groups are named in its layout.
class ScaleSettingUI : public ScaleScreenUI {};
