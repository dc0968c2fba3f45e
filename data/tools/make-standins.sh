#!/usr/bin/env bash
# Gives every file the ceremony catalogue loads a short stand-in in a program folder, until the
# real scripts and media are delivered: a script that says what it stands for, a one-word
# subliminals list, and empty media files. Existing files are left alone.
# Usage: make-standins.sh SYLVOR_CLI PROGRAM_FOLDER
set -euo pipefail
cli=$1
folder=$2

"$cli" rituals files | while IFS= read -r file; do
  target="$folder/$file"
  [ -e "$target" ] && continue
  mkdir -p "$(dirname "$target")"
  case "$file" in
    spells/*) printf '<chant> %s is a stand-in until the ritual is written\r\n' \
      "$(basename "$file")" >"$target" ;;
    subliminals/*) printf 'Blessed be\r\n' >"$target" ;;
    *) : >"$target" ;;
  esac
done
