#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/, bench/ or fuzz/ is not formatted with the committed
# .clang-format; `clang-format -i FILE` formats it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
bad=()
for f in "${files[@]}"; do
    if ! clang-format --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done
if [ ${#bad[@]} -ne 0 ]; then
    echo "Not formatted (clang-format -i FILE):"
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "Format: ${#files[@]} files formatted"
