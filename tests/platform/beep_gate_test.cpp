// The merging of beeps that come faster than one sound lasts.
#include "platform/beep_gate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace tebo {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// The times, from a start, at which the beeps asked for at these times sound.
std::vector<long long> Sounded(const std::vector<microseconds>& asked) {
    CBeepGate gate;
    const CBeepGate::Clock::time_point start{std::chrono::hours(1)};
    std::vector<long long> out;
    for (microseconds t : asked)
        if (gate.Due(start + t)) out.push_back(t.count());
    return out;
}

TEST(BeepGate, ABurstWithinOneSoundIsOneSoundAndTheNextSoundsAfterIt) {
    std::vector<microseconds> asked;
    for (int i = 0; i < 100000; ++i) asked.push_back(microseconds(i * 2));  // 0 .. 199.998 ms
    asked.push_back(milliseconds(249));
    asked.push_back(milliseconds(250));
    asked.push_back(milliseconds(499));
    asked.push_back(milliseconds(500));
    EXPECT_EQ(Sounded(asked), (std::vector<long long>{0, 250000, 500000}));
}

TEST(BeepGate, ASteadyStreamSoundsOncePerSoundsLength) {
    // A beep every 100 ms: each sound is timed from the last sound, not from the last beep.
    std::vector<microseconds> asked;
    for (int i = 0; i <= 10; ++i) asked.push_back(milliseconds(i * 100));
    EXPECT_EQ(Sounded(asked), (std::vector<long long>{0, 300000, 600000, 900000}));
}

TEST(BeepGate, TheFirstBeepSoundsEvenAtTheClocksStart) {
    CBeepGate gate;
    EXPECT_TRUE(gate.Due(CBeepGate::Clock::time_point{}));
    EXPECT_FALSE(gate.Due(CBeepGate::Clock::time_point{milliseconds(1)}));
}

}  // namespace
}  // namespace tebo
