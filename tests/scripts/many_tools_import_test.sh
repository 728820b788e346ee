#!/usr/bin/env bash
# The Excellon import of a file of 200,000 tools, each with its own size and one hole, run as
# the operator runs it: every tool reaches the drill table. Registered with a time-out far
# beyond what the import takes, so that a look-up that walks the table for every set (hours of
# work at this size) shows as a failure.
set -euo pipefail
runner="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk 'BEGIN {
    n = 200000
    print "M48"; print "INCH"
    for (t = 1; t <= n; ++t) printf "T%dC0.%04d\n", t, 1000 + t % 5000
    print "%"
    for (t = 1; t <= n; ++t) printf "T%d\nX%dY%d\n", t, t % 1000 * 100, int(t / 1000) * 100
    print "M30"
}' >"$work/many.drl"
printf 'start\ncommand 32774\nfile many.drl\ndialog 180\n  ok\nprint drills\n' >"$work/import.tebo"
"$runner" "$work/import.tebo" >"$work/out.txt"
drills="$(grep -c '^T' "$work/out.txt")"
if [ "$drills" != 200000 ]; then
    echo "the drill table holds $drills drills, not 200000" >&2
    exit 1
fi
# T4999 has C0.5999: 0.5999 inch is 5999 tenths of a mil.
grep -qx 'T4999 5999' "$work/out.txt" || { echo "T4999 lost its size" >&2; exit 1; }
echo "200000 tools imported"
