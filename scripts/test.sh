#!/usr/bin/env bash
# Builds tebo and runs every test headless: once in a release build (benchmarks built too),
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${TEBO_JOBS:-$(nproc)}"  # several builds may share the machine

scripts/check-core.sh

export QT_QPA_PLATFORM=offscreen
for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --preset "$preset" -j"$jobs"
done
