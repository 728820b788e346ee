#!/usr/bin/env bash
# The layer check on small trees of its own: a clean tree passes, and each way a file can reach
# a layer above it (an include, an include written with blanks, an include that names no file of
# src/, a call of a member that a higher layer defines) fails with the file and line named.
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree() {  # a fresh tree: a model class with a member the operations layer defines
    rm -rf "$work/src"
    mkdir -p "$work/src/model" "$work/src/operations" "$work/src/view" "$work/src/io"
    printf 'class CPcb {\n  public:\n    void Shift();\n};\n' >"$work/src/model/pcb.h"
    printf '#include "model/pcb.h"\n' >"$work/src/model/pcb.cpp"
    printf '#include "model/pcb.h"\nvoid CPcb::Shift() {}\n' >"$work/src/operations/shift.cpp"
    printf '#pragma once\n' >"$work/src/view/drawing.h"
    printf '#include "model/pcb.h"\nvoid Write(CPcb& p) { (void)p; }\n' >"$work/src/io/writer.cpp"
}

fails_with() {  # the check fails and prints the text
    local out
    if out="$("$check" "$work" 2>&1)"; then
        echo "the check passed where it should fail with: $1" >&2
        exit 1
    fi
    grep -qF "$1" <<<"$out" || { echo "expected \"$1\" in: $out" >&2; exit 1; }
}

tree
"$check" "$work" | grep -q "layers are kept"

tree
printf '#include "view/drawing.h"\n' >>"$work/src/model/pcb.cpp"
fails_with "src/model/pcb.cpp:2: model includes view/drawing.h of view, a layer above it"

tree
printf '#  include "view/drawing.h"\n' >>"$work/src/model/pcb.cpp"
fails_with "src/model/pcb.cpp:2: model includes view/drawing.h of view, a layer above it"

tree
printf '#include "../view/drawing.h"\n' >>"$work/src/model/pcb.cpp"
fails_with "src/model/pcb.cpp:2: includes ../view/drawing.h, which is no file of src/"

tree
printf 'void Save(CPcb& p) { p.Shift(); }\n' >>"$work/src/io/writer.cpp"
fails_with "src/io/writer.cpp:3: io calls CPcb::Shift, defined in operations, a layer above it"
echo "the layer check passes a clean tree and fails each kind of upward reach"
