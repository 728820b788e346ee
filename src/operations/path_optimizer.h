// A short drilling path through one tool's holes: an open path from the origin, built by
// greedy matching and improved by 2-opt and Or-opt moves over neighbour lists, and never
// longer than the nearest-neighbour order of the suboptimisation. The work takes at most about
// 150 bytes a hole beyond the points it is given.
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

// What the work tells its progress now and then.
struct PathStatus {
    // The length (in data units, as PathLengthOf counts it) of the order a stop now keeps;
    // while the nearest-neighbour order is still being found, that of the order given (a stop
    // then keeps the shorter of the two).
    std::int64_t length = 0;
    // The share of the work done, from 0 to 1; it never goes back.
    double done = 0.0;
};

// Called now and then with the status of the work. Returning false stops the work with the
// best order found so far, and no call follows.
using PathProgress = std::function<bool(const PathStatus& status)>;

// A drilling order of the points (indices into points) whose path from the origin is never
// longer than the order given, nor than the nearest-neighbour order of the suboptimisation
// over the points as given (truncated legs, as PathLengthOf counts). The same points give the
// same order on every run. Points at one place are drilled one after the other, in the order
// given.
std::vector<std::uint32_t> OptimizePath(const std::vector<CPoint>& points,
                                        const std::vector<std::uint32_t>& given,
                                        const PathProgress& progress = {});

}  // namespace tebo
