#!/usr/bin/env bash
# The core stays toolkit-free: no file outside src/hosts/qt/ (the Qt host with the program's main)
# may include a Qt header (the Qt host's tests and benchmarks aside).
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rlE '#include *<Q' src tests bench | grep -vE '^src/hosts/qt/|^tests/gui/|^bench/[a-z_]*_qt_bench\.cpp$' || true)
if [ -n "$hits" ]; then
    echo "These files include Qt outside the Qt host:"
    echo "$hits"
    exit 1
fi
echo "core is toolkit-free"
