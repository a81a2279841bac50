#pragma once

#include "screenkit/ScaleScreenUI.h"

// Fits the table to the screen's shape (ScaleScreenUI); its groups are named in its layout.
class ScaleMainGameUI : public ScaleScreenUI {};
