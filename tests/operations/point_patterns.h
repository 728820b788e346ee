// Point sets on which the fast searches of the edit operations must agree with the plain
// loops: spread at random, in tight clusters, on one spot, along a line and on a lattice,
// where equal distances are everywhere.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tebo::test {

enum class Pattern { Random, Clustered, Coincident, Collinear, Lattice, Extreme };

inline std::string PatternName(Pattern p) {
    switch (p) {
        case Pattern::Random:
            return "Random";
        case Pattern::Clustered:
            return "Clustered";
        case Pattern::Coincident:
            return "Coincident";
        case Pattern::Collinear:
            return "Collinear";
        case Pattern::Lattice:
            return "Lattice";
        case Pattern::Extreme:
            return "Extreme";
    }
    return "?";
}

// n points of the pattern in random list order, the same for the same seed.
inline std::vector<CPoint> MakePoints(Pattern pattern, int n, unsigned seed) {
    std::mt19937 random(seed);
    auto uniform = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(random);
    };
    std::vector<CPoint> points;
    points.reserve(n);
    switch (pattern) {
        case Pattern::Random:
            for (int i = 0; i < n; ++i)
                points.push_back({uniform(-2000, 20000), uniform(-2000, 20000)});
            break;
        case Pattern::Clustered: {
            std::vector<CPoint> centres;
            for (int c = 0; c < 1 + n / 40; ++c)
                centres.push_back({uniform(0, 50000), uniform(0, 50000)});
            for (int i = 0; i < n; ++i) {
                const CPoint c = centres[uniform(0, static_cast<int>(centres.size()) - 1)];
                points.push_back({c.x + uniform(-30, 30), c.y + uniform(-30, 30)});
            }
            break;
        }
        case Pattern::Coincident: {
            const CPoint spots[] = {{0, 0}, {100, 100}, {105, 100}, {-7, 3}};
            for (int i = 0; i < n; ++i) points.push_back(spots[uniform(0, 3)]);
            break;
        }
        case Pattern::Collinear:
            for (int i = 0; i < n; ++i) points.push_back({uniform(0, 5000), 300});
            break;
        case Pattern::Lattice: {
            const int step = uniform(3, 12);
            for (int i = 0; i < n; ++i)
                points.push_back({step * uniform(-20, 20), step * uniform(-20, 20)});
            break;
        }
        case Pattern::Extreme: {
            // Far from the origin and near the ends of the coordinates, where squares of
            // the offsets do not fit 32 bits.
            constexpr std::int32_t kMax = 2147483647, kMin = -kMax - 1;
            for (int i = 0; i < n; ++i) {
                switch (uniform(0, 3)) {
                    case 0:
                        points.push_back({uniform(kMin, kMin + 3000), uniform(kMax - 3000, kMax)});
                        break;
                    case 1:
                        points.push_back({uniform(kMax - 3000, kMax), uniform(kMin, kMax)});
                        break;
                    case 2:
                        points.push_back({uniform(kMin, kMax), uniform(kMin, kMax)});
                        break;
                    default:
                        points.push_back({uniform(300000, 400000), uniform(-400000, -300000)});
                }
            }
            break;
        }
    }
    return points;
}

inline const Pattern kPatterns[] = {Pattern::Random,    Pattern::Clustered, Pattern::Coincident,
                                    Pattern::Collinear, Pattern::Lattice,   Pattern::Extreme};

}  // namespace tebo::test
