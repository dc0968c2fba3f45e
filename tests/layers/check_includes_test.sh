#!/usr/bin/env bash
# The include check passes on the source tree, and fails on a copy of it where a lower layer
# includes a higher one or a core folder includes Qt.
set -euo pipefail
check=$1
src=$2
python3 "$check" "$src"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$src" "$scratch/src"
echo '#include "session/SessionWindow.h"' >> "$scratch/src/engine/Interpreter.cpp"
if out=$(python3 "$check" "$scratch/src"); then
  echo "an engine file including the session was not refused"; exit 1
fi
grep -q "engine may not include session/SessionWindow.h" <<<"$out"

cp "$src/engine/Interpreter.cpp" "$scratch/src/engine/Interpreter.cpp"
echo '#include <QString>' >> "$scratch/src/settings/Configuration.cpp"
if out=$(python3 "$check" "$scratch/src"); then
  echo "a Qt include outside a qt folder was not refused"; exit 1
fi
grep -q "Qt or libmpv header outside a qt folder" <<<"$out"
echo "include check: ok"
