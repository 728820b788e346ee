#!/usr/bin/env bash
# Builds tebo (release) and starts it; a FILE given is opened as drill data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target tebo
exec build/release/tebo "$@"
