/*
 * Computes the Epley one-repetition maximum: 100 for 10 reps gives about 133.3. Non-positive
 * weight, fewer than 1 or more than MaxRepsForEstimate reps, and NaN all give nothing.
 */
#include "app/Strength.h"

namespace Strength {

std::optional<double> EstimatedMaximum(double weight, double reps)
{
    if (!(weight > 0) || !(reps >= 1) || reps > MaxRepsForEstimate)
        return std::nullopt;
    return weight * (1 + reps / 30);
}

} // namespace Strength
