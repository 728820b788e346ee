#!/usr/bin/env bash
# Builds tebo (release) and starts it; a FILE given is opened as drill data.
set -euo pipefail
# A file named relative to where the script was called from stays that file.
args=()
if [ $# -gt 0 ]; then args=("$(realpath -m -- "$1")"); fi
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target tebo
exec build/release/tebo "${args[@]}"
