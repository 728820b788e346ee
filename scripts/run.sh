#!/usr/bin/env bash
# Builds tebo (release) and starts it in the folder the script was called from; a FILE given
# (relative to that folder or absolute) is opened as drill data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
    cd "$root"
    scripts/deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j"${TEBO_JOBS:-$(nproc)}" --target tebo
)
exec "$root/build/release/tebo" "$@"
