#include "tools/soundgen/DspMath.h"

#include <cmath>

namespace SoundGen {

double DspMath::Sine(double turns) {
    // Reduce to [-0.25, 0.25] turns, where the odd Taylor series converges quickly.
    double t = turns - std::floor(turns);  // [0, 1)
    if (t > 0.5) t -= 1.0;                 // [-0.5, 0.5]
    if (t > 0.25) t = 0.5 - t;
    if (t < -0.25) t = -0.5 - t;
    const double x = t * 2.0 * Pi;  // |x| <= pi/2: the first dropped term is below 1e-11
    const double x2 = x * x;
    // Horner form of x - x^3/3! + x^5/5! - ... - x^15/15!.
    const double coefficients[] = {1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
                                   -1.0 / 5040.0,      1.0 / 120.0,       -1.0 / 6.0};
    double sum = -1.0 / 1307674368000.0;
    for (double c : coefficients) sum = sum * x2 + c;
    return x * (sum * x2 + 1.0);
}

double DspMath::Exp(double x) {
    if (x < -700.0) return 0.0;
    // x = k ln2 + r with |r| <= ln2 / 2; 2^k is exact through ldexp.
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = x - k * Ln2;
    double sum = 1.0;
    for (int n = 16; n >= 1; --n) sum = 1.0 + sum * r / n;
    return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace SoundGen
