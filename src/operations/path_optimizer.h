// A short drilling path through one tool's holes: an open path from the origin, built by
// greedy matching and improved by 2-opt and Or-opt moves over neighbour lists, and never
// longer than the nearest-neighbour order of the suboptimisation.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/types.h"

namespace tebo {

// The length of the path from the origin through the points in that order, each leg truncated
// to whole data units, as the board's path length is shown.
std::int64_t PathLengthOf(const std::vector<CPoint>& points,
                          const std::vector<std::uint32_t>& order);

// Called now and then with the length of the path (in data units): while the path is being
// built, that of the order a stop would keep; while the search runs, that of the path as it
// stands (not truncated). Returning false stops the work with the best order found so far,
// and no call follows.
using PathProgress = std::function<bool(double length)>;

// A drilling order of the points (indices into points) whose path from the origin is never
// longer than the order given, nor than the nearest-neighbour order of the suboptimisation
// over the points as given (truncated legs, as PathLengthOf counts). The same points give the
// same order on every run. Points at one place are drilled one after the other, in the order
// given.
std::vector<std::uint32_t> OptimizePath(const std::vector<CPoint>& points,
                                        const std::vector<std::uint32_t>& given,
                                        const PathProgress& progress = {});

}  // namespace tebo
