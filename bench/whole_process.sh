#!/usr/bin/env bash
# The desktop program as the operator starts it on a large board: a generated board of HOLES
# random holes in five tools over 100 x 100 inches is opened and painted by the release build
# of tebo on Qt's offscreen platform (it quits after its first paint of the board), and by
# gerbv exporting the same holes, written as an Excellon file, to a 1920 x 1080 image. Each is
# run RUNS times after one warm-up run, in turn; the medians of the wall time and of the peak
# memory (resident set) are printed, and their ratios.
#
#   bench/whole_process.sh [HOLES] [RUNS]      # defaults: 1000000 holes, 5 runs
#
# Needs /usr/bin/time (Debian package time) and, for the comparison, gerbv
# (apt-get install gerbv); without gerbv only tebo is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
holes="${1:-1000000}"
runs="${2:-5}"
jobs="${TEBO_JOBS:-$(nproc)}"

if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is missing (apt-get install time)" >&2
    exit 1
fi
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target tebo >/dev/null
tebo="$PWD/build/release/tebo"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The same holes in tebo's drill data (mils, with its drill table) and in Excellon (inches).
awk -v n="$holes" -v dir="$work" 'BEGIN {
    srand(7)
    drl = dir "/board.drl"; dri = dir "/board.dri"; xln = dir "/board.xln"
    print "M48" > xln; print "INCH" > xln
    for (t = 1; t <= 5; t++) {
        printf "T%dC%d\r\n", t, 10 + 8 * t > dri
        printf "T%dC%.3f\n", t, (10 + 8 * t) / 1000 > xln
    }
    print "%" > xln
    for (t = 1; t <= 5; t++) {
        printf "T%d\r\n", t > drl
        printf "T%d\n", t > xln
        for (i = 0; i < n / 5; i++) {
            x = int(rand() * 100001); y = int(rand() * 100001)
            printf "X%05dY%05d\r\n", x, y > drl
            printf "X%.3fY%.3f\n", x / 1000, y / 1000 > xln
        }
    }
    print "M30" > xln
}'

# Settings of the runs stay in the temporary folder.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=offscreen
run_tebo=(env TEBO_QUIT_AFTER_FIRST_PAINT=1 "$tebo" "$work/board.drl")
run_gerbv=(gerbv -x png -w 1920x1080 -o "$work/gerbv.png" "$work/board.xln")

# Appends "seconds kilobytes" of one run of the command named (an array) to the file: the wall
# time from a nanosecond clock around the run (time's own has only hundredths of a second), the
# peak resident memory from /usr/bin/time.
measure() {
    local -n command="$1"
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/one" "${command[@]}" >/dev/null 2>&1 || echo "$1 failed" >&2
    end=$(date +%s%N)
    echo "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }') $(tail -n 1 "$work/one")" >>"$2"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

have_gerbv=0
command -v gerbv >/dev/null && have_gerbv=1
measure run_tebo /dev/null
[ $have_gerbv = 1 ] && measure run_gerbv /dev/null
for ((i = 0; i < runs; i++)); do
    measure run_tebo "$work/tebo.txt"
    [ $have_gerbv = 1 ] && measure run_gerbv "$work/gerbv.txt"
done

report() {
    local t m
    t=$(cut -d' ' -f1 "$2" | median)
    m=$(cut -d' ' -f2 "$2" | median)
    printf "%-6s %10.4f s %10.1f MiB\n" "$1" "$t" "$(awk -v m="$m" "BEGIN { print m / 1024 }")"
    eval "${1}_t=$t ${1}_m=$m"
}
echo "board: $holes holes, medians of $runs runs (wall time, peak resident memory)"
report tebo "$work/tebo.txt"
if [ $have_gerbv = 1 ]; then
    report gerbv "$work/gerbv.txt"
    awk -v t="$tebo_t" -v T="$gerbv_t" -v m="$tebo_m" -v M="$gerbv_m" \
        'BEGIN { printf "tebo / gerbv: time %.3f, memory %.3f\n", t / T, m / M }'
else
    echo "gerbv not found (apt-get install gerbv): no comparison"
fi
