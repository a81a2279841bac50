#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// Where a rectangle is drawn: the rectangle in its own local units, and the map from that local
// space to canvas units, p = origin + x * axisX + y * axisY (a rotated or scaled rectangle has
// tilted or stretched axes).
struct Placement {
    Rect rect;       // local units
    Vector2 origin;  // canvas point of the local origin
    Vector2 axisX;   // canvas units of one local unit along x
    Vector2 axisY;   // canvas units of one local unit along y
};

}  // namespace Engine
