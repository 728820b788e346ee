// Exact decimal numbers for the files the exports write: a whole number of units of
// 10^-decimals written with every decimal, as the machines read it.
#pragma once
#include <cstdint>
#include <string>

namespace tebo {

// value / 10^decimals with every decimal written: PutFixed(out, -12700, 4) appends "-1.2700".
// decimals is 1 to 18.
void PutFixed(std::string& out, std::int64_t value, int decimals);

}  // namespace tebo
