#!/usr/bin/env bash
# Builds tebo (release) and starts it in the folder the script was called from; a FILE given
# (relative to that folder or absolute) is opened as drill data. Without FILE it opens the
# sample board, a fresh copy of samples/ in a folder of its own, so that the original stays as
# it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
    cd "$root"
    scripts/deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j"${TEBO_JOBS:-$(nproc)}" --target tebo
)
if [ $# -eq 0 ]; then
    sample="$(mktemp -d "${TMPDIR:-/tmp}/tebo-ukazka.XXXXXX")"
    cp "$root/samples/ukazka.drl" "$root/samples/ukazka.dri" "$sample/"
    set -- "$sample/ukazka.drl"
fi
exec "$root/build/release/tebo" "$@"
