#!/usr/bin/env bash
# The large commands under a limit of the address space (ulimit -v), as an operator meets
# memory running short: a board of HOLES holes is opened and panelised COPIES_X x COPIES_Y
# times, or, where the program refuses a panel that large, as large as it accepts (the copies
# along Y cut by a quarter at a time); then each of the sorts, the suboptimisation, the path
# optimisation, the duplicate check and a further panel runs on that panel in a program of its
# own. Each must end normally (no crash, no exception that ends the program), either done or
# refused with the message of memory and the document as it was (flags and undo copy). With
# --import N the Excellon import of a file of N holes runs under the limit as well.
#
#   scripts/check-low-memory.sh [--import N] RUNNER LIMIT_MB [COPIES_X COPIES_Y [HOLES]]
#
# e.g. scripts/check-low-memory.sh build/release/tebo-script 2048 for the panel of 49.8 M holes
# under 2 GB (one program of a few GB runs at a time).
set -euo pipefail
import=0
while [[ $# -gt 0 && $1 == --* ]]; do
    case "$1" in
        --import)
            import="$2"
            shift
            ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
runner="$(realpath "$1")"
limit_mb="$2"
copies_x="${3:-200}"
copies_y="${4:-249}"
holes="${5:-1000}"
work="$(mktemp -d)"
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
no_memory='Na operaci nestačí paměť, data nebyla změněna.'
no_panel='Na panel nestačí paměť, data nebyla změněna.'

# HOLES holes in one tool on a grid of 40 mils, 40 a row.
awk -v n="$holes" 'BEGIN {
    print "T1"
    for (i = 0; i < n; ++i) printf "X%dY%d\n", 100 + i % 40 * 40, 100 + int(i / 40) * 40
}' >"$work/board.drl"

# Runs the script under the limit; prints its exit status. A status other than 0 or 1 (a
# crash, the kernel's killer, an exception that escaped) fails the check at once.
run() {
    local script="$1" out="$2" status=0
    (ulimit -v $((limit_mb * 1024)) && exec "$runner" "$script") >"$out" 2>"$out.err" || status=$?
    if [[ $status -gt 1 ]] || grep -q 'terminate called' "$out.err"; then
        echo "FAIL: $(basename "$script") ended with status $status under $limit_mb MB" >&2
        tail -5 "$out.err" >&2
        exit 1
    fi
    echo "$status"
}

# The script's lines up to the panel: the board opened and panelised.
opening() {
    cat <<EOF
start
command 57601
file board.drl
dialog 171
  ok
command 32785
dialog 161
  set 1099 2000
  set 1100 $copies_x
  set 1101 2000
  set 1102 $1
  ok
EOF
}

# The largest panel accepted under the limit.
y="$copies_y"
while :; do
    { opening "$y"; printf 'print doc\nexit\nmessage No\n'; } >"$work/panel.tebo"
    run "$work/panel.tebo" "$work/panel.out" >/dev/null
    if grep -qF -e "$no_panel" -e 'Panel by měl víc' "$work/panel.out"; then
        [[ $y -le 1 ]] && { echo "FAIL: no panel fits under $limit_mb MB" >&2; exit 1; }
        y=$((y * 3 / 4))
        continue
    fi
    grep -q '^doc .*dataModified 1' "$work/panel.out" || {
        echo "FAIL: the panel was neither made nor refused" >&2
        exit 1
    }
    break
done
echo "under $limit_mb MB: a panel of $((holes * copies_x * y)) holes ($copies_x x $y)"

# Each command on the panel, in a program of its own.
failed=0
for command in 32777:sort-x 32778:sort-y 32779:suboptimisation 32840:path-optimisation \
    32786:duplicate-check 32785:panel; do
    id="${command%%:*}"
    name="${command#*:}"
    {
        opening "$y"
        echo 'print doc'
        echo "command $id"
        case "$id" in
            32786) printf 'dialog 167\n  ok\n' ;;
            32785) printf 'dialog 161\n  set 1100 2\n  set 1101 0\n  set 1102 1\n  ok\n' ;;
        esac
        echo 'message OK'
        echo 'print doc'
        printf 'exit\nmessage No\n'
    } >"$work/$name.tebo"
    status="$(run "$work/$name.tebo" "$work/$name.out")"
    if ! grep -q '^doc ' "$work/$name.out" || [[ $(grep -c '^doc ' "$work/$name.out") -ne 2 ]]; then
        echo "FAIL: $name: the program did not go on" >&2
        failed=1
        continue
    fi
    if grep -qF -e "$no_memory" -e "$no_panel" -e 'Panel by měl víc' "$work/$name.out"; then
        # Refused: the document as it was.
        if [[ $(grep '^doc ' "$work/$name.out" | sort -u | wc -l) -ne 1 ]]; then
            echo "FAIL: $name: refused, but the document changed" >&2
            failed=1
        fi
        echo "  $name: refused, the document as it was (status $status)"
    else
        echo "  $name: done (status $status)"
    fi
done

if [[ $import -gt 0 ]]; then
    # N holes in five tools, inch 2:4 with the leading zeros left out, under the same limit.
    awk -v n="$import" 'BEGIN {
        print "M48"; print "INCH,TZ"
        for (t = 1; t <= 5; ++t) printf "T%dC0.0%d\n", t, 30 + t
        print "%"
        for (t = 1; t <= 5; ++t) {
            printf "T%d\n", t
            for (i = t - 1; i < n; i += 5) printf "X%dY%d\n", 1000 + i % 4000 * 20, 1000 + int(i / 4000) % 4000 * 20
        }
        print "M30"
    }' >"$work/large.drl"
    # Refused before the dialog, in it, or after its OK: the message is answered wherever it
    # comes, and the document must be the one before the import.
    cat >"$work/import.tebo" <<'EOF'
start
command 57601
file board.drl
dialog 171
  ok
print doc
command 32774
file large.drl
message OK
print doc
exit
message No
EOF
    status="$(run "$work/import.tebo" "$work/import.out")"
    if [[ $(grep -c '^doc ' "$work/import.out") -ne 2 ]]; then
        echo "FAIL: import: the program did not go on" >&2
        failed=1
    elif grep -qF "$no_memory" "$work/import.out"; then
        if [[ $(grep '^doc ' "$work/import.out" | sed -n '1p;$p' | sort -u | wc -l) -ne 1 ]]; then
            echo "FAIL: import: refused, but the document changed" >&2
            failed=1
        fi
        echo "  import of $import holes: refused at $(grep -cF "$no_memory" "$work/import.out") step(s), the document as it was (status $status)"
    else
        echo "  import of $import holes: done (status $status)"
    fi
fi
exit "$failed"
