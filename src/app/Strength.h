#pragma once

#include <optional>

// Rules about lifting shared by the log panel, the personal bests and the
// growth chart.
namespace Strength {

// The estimated one-repetition maximum of a set (Epley: weight x (1 + reps /
// 30)), for sets of 1 to 10 repetitions; nothing for other sets, for which the
// estimate says little.
std::optional<double> EstimatedMaximum(double weight, double reps);
constexpr double MaxRepsForEstimate = 10;

} // namespace Strength
