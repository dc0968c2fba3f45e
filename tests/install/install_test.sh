#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a new user would: the first start
# makes the user's program folder from the installed copy, a ritual saved through the headless
# tool lands in it, and a second start keeps it. Also validates the desktop entry and metainfo.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${app:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
export HOME=$work/home
unset XDG_DATA_HOME SYLVOR_HOME
mkdir -p "$HOME"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/sylvor bin/sylvor-cli lib/sylvor/libsylvor-media.so share/applications/sylvor.desktop \
         share/metainfo/org.sylvor.Sylvor.metainfo.xml share/icons/hicolor/48x48/apps/sylvor.png \
         share/man/man1/sylvor.1 share/man/man1/sylvor-cli.1 share/sylvor/manual/index.html; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/sylvor.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.sylvor.Sylvor.metainfo.xml" >/dev/null

user=$HOME/.local/share/sylvor
start_program() {
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$prefix/bin/sylvor" /notrayicon >/dev/null 2>&1 &
  app=$!
  for _ in $(seq 50); do
    [ -d "$user/spells" ] && [ -e "$user/audio" ] && break
    sleep 0.1
  done
  sleep 0.5
  kill -0 "$app" || { echo "the installed program did not keep running"; exit 1; }
  kill "$app"; wait "$app" 2>/dev/null || true
}

start_program
[ -d "$user/notes" ] || { echo "no user program folder"; exit 1; }
[ -L "$user/audio" ] || { echo "the media folders are not linked"; exit 1; }

printf '<chant> Blessed be\r\n' > "$work/rows.txt"
"$prefix/bin/sylvor-cli" rituals add Moon "$work/rows.txt" >/dev/null
[ -f "$user/spells/Moon.txt" ] || { echo "the ritual is not in the user's folder"; exit 1; }

start_program
[ -f "$user/spells/Moon.txt" ] || { echo "a second start lost the ritual"; exit 1; }
"$prefix/bin/sylvor-cli" rituals list | grep -qx Moon || { echo "the ritual is not listed"; exit 1; }
echo "installed program works"
