#!/usr/bin/env bash
# The folders of src/ are layers: a file includes only files of its own layer or of layers
# below it. What a lower layer needs from a higher one reaches it through an interface
# declared low and installed high.
set -euo pipefail
# The tree checked is the repository's, or the one given (its src/ is checked).
cd "${1:-$(dirname "$0")/..}"

# The layers, highest first: the layer's name, then the paths under src/ it holds (folders
# end with a slash; the first path that matches decides).
layers='
hosts       hosts/
app         app/
view        view/
document    document/
operations  operations/
io          io/
model       model/
resources   resources/
platform    platform/
'

# The awk functions both checks share: the layers read from $layers, and layer(path), the layer
# of a path under src/ (with or without "src/" before it): 1 for the highest, 0 when none holds it.
layer_awk='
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
    function layer(path,    i, j, p) {
        sub(/^src\//, "", path)
        for (i = 1; i <= count; i++)
            for (j = 1; j <= nprefixes[i]; j++) {
                p = prefixes[i, j]
                if (substr(path, 1, length(p)) == p) return i
            }
        return 0
    }'

status=0
find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort >/tmp/check-layers.$$.files
trap 'rm -f /tmp/check-layers.$$.files' EXIT
grep -HnE '^# *include *"[^"]+/' $(cat /tmp/check-layers.$$.files) | awk -v layers="$layers" '
'"$layer_awk"'
    {
        split($0, parts, ":")
        file = parts[1]; number = parts[2]
        target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        # A path with a folder names a file of src/; one that names none would escape the check.
        if ((getline dummy < ("src/" target)) < 0) {
            print file ":" number ": includes " target ", which is no file of src/"
            bad = 1
            next
        }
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
    }' || status=1

# A member of a class of a lower layer may be defined in a higher one: the board's commands that
# open dialogs are members of the board, defined beside their dialogs. Such a member is part of
# the higher layer, so a file of a lower layer must not call it.
cpp_files=$(grep -E '\.cpp$' /tmp/check-layers.$$.files)
{
    grep -HE '^(class|struct) C[A-Za-z0-9_]+( |:|\{|$)' $(grep -E '\.h$' /tmp/check-layers.$$.files) |
        sed -E 's/^([^:]*):(class|struct) (C[A-Za-z0-9_]+).*/class \1 \3/'
    grep -HnoE '^[A-Za-z][^(=;]*[ *&]C[A-Za-z0-9_]+::[A-Za-z0-9_]+\(' $cpp_files |
        sed -E 's/^([^:]*):([0-9]+):.*[ *&](C[A-Za-z0-9_]+)::([A-Za-z0-9_]+)\($/member \1 \3 \4/'
    for f in $cpp_files; do echo "file $f"; done
} | awk -v layers="$layers" '
'"$layer_awk"'
    $1 == "class" { classLayer[$3] = layer($2); next }
    $1 == "member" {
        own = layer($2)
        if (($3 in classLayer) && own < classLayer[$3] && !(($3 "::" $4) in definedIn)) {
            definedIn[$3 "::" $4] = own
            members[++nmembers] = $3 "::" $4
        }
        next
    }
    $1 == "file" { files[++nfiles] = $2 }
    END {
        for (q = 1; q <= nfiles; q++) {
            own = layer(files[q])
            line = 0
            while ((getline text < files[q]) > 0) {
                line++
                for (m = 1; m <= nmembers; m++) {
                    if (definedIn[members[m]] >= own) continue
                    split(members[m], parts, "::")
                    if (text ~ ("(^|[^A-Za-z0-9_:])" parts[2] "\\(")) {
                        print files[q] ":" line ": " name[own] " calls " members[m] ", defined in " name[definedIn[members[m]]] ", a layer above it"
                        bad = 1
                    }
                }
            }
            close(files[q])
        }
        exit bad
    }' || status=1
[ "$status" -eq 0 ] && echo "layers are kept"
exit "$status"
