#!/usr/bin/env bash
# Builds tebo and runs every test headless: once in a release build (benchmarks built too),
# once with AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes every fuzz target
# for a while (TEBO_FUZZ_SECONDS, 25 unless set). The tests that read the real boards of
# ../shared (or of TEBO_SHARED_DIR) are skipped where that folder is missing, and listed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${TEBO_JOBS:-$(nproc)}"  # several builds may share the machine
shared="$(realpath -m -- "${TEBO_SHARED_DIR:-$PWD/../shared}")"
export TEBO_SHARED_DIR="$shared"  # the tests run in their build folders

scripts/check-core.sh
scripts/check-format.sh
scripts/check-layers.sh

export QT_QPA_PLATFORM=offscreen
skipped=()
for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    log="build/$preset/ctest.log"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --preset "$preset" -j"$jobs" 2>&1 | tee "$log"
    # Each skipped test with the reason it gave.
    mapfile -t -O ${#skipped[@]} skipped < <(awk -v preset="$preset" '
        / Skipped$/ { getline reason; next }
        /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { print preset ": " $4 ": " reason; reason = "" }
    ' "build/$preset/Testing/Temporary/LastTest.log")
done

# Random operator sessions against the sanitizer build, for TEBO_RANDOM_SECONDS (60 by
# default); a failing session's seed is printed, and its folder kept in build/asan.
echo "== random sessions"
build/asan/random_session --runner build/asan/tebo-script --seconds "${TEBO_RANDOM_SECONDS:-60}" \
    --suppressions "$PWD/tests/lsan.supp" --keep build/asan/random-session-failure

# The same with memory running short: the release build (the sanitizer cannot run under a
# limit of the address space), each session under an address space of 24 to 96 MB, for
# TEBO_LOW_MEMORY_SECONDS (15 by default); then the large commands and the Excellon import
# under a limit of 256 MB.
echo "== random sessions with little memory"
build/release/random_session --runner build/release/tebo-script --memory-limit 96 \
    --seconds "${TEBO_LOW_MEMORY_SECONDS:-15}" --keep build/release/random-session-failure
scripts/check-low-memory.sh --import 4000000 build/release/tebo-script 256 40 40 1000

echo "== fuzz build"
cmake --preset fuzz -DTEBO_FUZZ_SECONDS="${TEBO_FUZZ_SECONDS:-25}" >/dev/null
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"

if [ ${#skipped[@]} -ne 0 ]; then
    echo "== skipped tests, each with its reason:"
    [ -d "$shared" ] || echo "  ($shared is missing: the tests of the real boards are skipped; TEBO_SHARED_DIR names another folder)"
    printf '  %s\n' "${skipped[@]}"
fi
