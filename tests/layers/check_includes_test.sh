#!/usr/bin/env bash
# The include check passes on the source tree and refuses, on a copy of it, every way of writing
# an include that goes up or sideways, and a Qt include outside a qt folder however it is spelt.
# The compiler refuses an upward include too: a layer's include folder has no such header.
#   check_includes_test.sh CHECK SRC LAYERS-DIR
set -euo pipefail
check=$1
src=$2
layer_includes=$3
python3 "$check" "$src"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$src" "$scratch/src"

# refused FILE LINE EXPECTED: the check fails on FILE with LINE added, saying EXPECTED.
refused() {
  local file=$scratch/src/$1
  cp "$file" "$scratch/saved"
  echo "$2" >>"$file"
  local out
  if out=$(python3 "$check" "$scratch/src"); then
    echo "not refused: $2 in $1"
    exit 1
  fi
  if ! grep -qF "$3" <<<"$out"; then
    echo "refused without saying \"$3\": $out"
    exit 1
  fi
  cp "$scratch/saved" "$file"
}
refused engine/Interpreter.cpp '#include "session/SessionWindow.h"' \
  "engine may not include session/SessionWindow.h"
refused engine/Interpreter.cpp '#include "../session/SessionWindow.h"' \
  "engine may not include ../session/SessionWindow.h"
refused engine/Interpreter.cpp '#include "./../shell/Shell.h"' "engine may not include"
refused engine/Interpreter.cpp '#include <session/Subliminals.h>' \
  "engine may not include session/Subliminals.h"
refused engine/Interpreter.cpp '#include "../../tests/support/Scratch.h"' \
  "lies outside the source folder"
refused settings/Configuration.cpp '#include <QString>' "Qt or libmpv header outside a qt folder"
refused settings/Configuration.cpp '#include <qstring.h>' "Qt or libmpv header outside a qt folder"
refused settings/Configuration.cpp '#include <QtCore/qstring.h>' "Qt or libmpv header outside"
refused session/SessionWindow.cpp '#include <mpv/client.h>' "Qt or libmpv header outside"
# What the layer allows stays allowed, however it is written.
echo '#include "../settings/Configuration.h"' >>"$scratch/src/engine/Interpreter.cpp"
echo '#include <settings/Configuration.h>' >>"$scratch/src/engine/Interpreter.cpp"
python3 "$check" "$scratch/src"

compiles() {
  echo "$2" | g++ -std=c++20 -fsyntax-only -I "$layer_includes/$1" -x c++ - 2>/dev/null
}
compiles engine '#include "settings/Configuration.h"' ||
  { echo "the engine's include folder lacks the settings"; exit 1; }
if compiles engine '#include "session/SessionWindow.h"'; then
  echo "the engine's include folder shows the session"
  exit 1
fi
if compiles settings '#include "engine/Interpreter.h"'; then
  echo "the settings' include folder shows the engine"
  exit 1
fi
echo "include check: ok"
