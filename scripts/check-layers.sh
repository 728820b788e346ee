#!/usr/bin/env bash
# The folders of src/ are layers: a file includes only files of its own layer or of layers
# below it. What a lower layer needs from a higher one reaches it through an interface
# declared low and installed high.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, highest first: the layer's name, then the paths under src/ it holds (folders
# end with a slash; the first path that matches decides).
layers='
hosts       platform/qt/ platform/headless/ main.cpp script_main.cpp
app         app/
view        view/
document    document/
operations  operations/
io          io/
model       model/
resources   resources/
platform    platform/
'

find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort >/tmp/check-layers.$$.files
trap 'rm -f /tmp/check-layers.$$.files' EXIT
grep -HnE '^#include *"[^"]+/' $(cat /tmp/check-layers.$$.files) | awk -v layers="$layers" '
    BEGIN {
        n = split(layers, lines, "\n")
        count = 0
        for (i = 1; i <= n; i++) {
            k = split(lines[i], f, " ")
            if (k == 0) continue
            count++
            name[count] = f[1]
            for (j = 2; j <= k; j++) { prefixes[count, j - 1] = f[j] }
            nprefixes[count] = k - 1
        }
    }
    # The layer of a path under src/: 1 for the highest; 0 when none holds it.
    function layer(path,    i, j, p) {
        for (i = 1; i <= count; i++)
            for (j = 1; j <= nprefixes[i]; j++) {
                p = prefixes[i, j]
                if (substr(path, 1, length(p)) == p) return i
            }
        return 0
    }
    {
        split($0, parts, ":")
        file = parts[1]; number = parts[2]
        target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        if ((getline dummy < ("src/" target)) < 0) next  # not a file of src/
        close("src/" target)
        own = layer(substr(file, 5)); theirs = layer(target)
        if (own == 0) { print file ": in no layer"; bad = 1; next }
        if (theirs != 0 && theirs < own) {
            print file ":" number ": " name[own] " includes " target " of " name[theirs] ", a layer above it"
            bad = 1
        }
    }
    END {
        if (bad) {
            print "Allowed order, highest first:"
            for (i = 1; i <= count; i++) print "  " name[i]
            exit 1
        }
    }'
echo "layers are kept"
