#pragma once

#include "screenkit/ScaleScreenUI.h"

// Fits the statistics screen to the screen's shape (ScaleScreenUI); its groups are named in its layout.
class ScaleStatisticUI : public ScaleScreenUI {};
