#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as new users would: the installed tools
# run by name from PATH, from another working folder. Whichever starts first, the desktop program
# or the headless tool, makes the same user's program folder from the installed copy; a ritual
# saved through the tool lands in it and a later start keeps it; a folder left broken by an
# earlier start is repaired. Also validates the desktop entry and metainfo.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap '[ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
unset XDG_DATA_HOME SYLVOR_HOME

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/sylvor bin/sylvor-cli lib/sylvor/libsylvor-media.so lib/sylvor/libsylvor-speech.so share/applications/sylvor.desktop \
         share/metainfo/org.sylvor.Sylvor.metainfo.xml share/icons/hicolor/48x48/apps/sylvor.png \
         share/man/man1/sylvor.1 share/man/man1/sylvor-cli.1 share/sylvor/manual/index.html; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/sylvor.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.sylvor.Sylvor.metainfo.xml" >/dev/null

export PATH=$prefix/bin:$PATH
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"

# A fresh user: an empty home of their own.
new_user() {
  export HOME=$work/$1
  mkdir -p "$HOME"
  user=$HOME/.local/share/sylvor
}

start_program() {
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} sylvor /notrayicon >/dev/null 2>&1 &
  app=$!
  for _ in $(seq 50); do
    [ -d "$user/spells" ] && [ -e "$user/audio" ] && break
    sleep 0.1
  done
  sleep 0.5
  kill -0 "$app" || { echo "the installed program did not keep running"; exit 1; }
  kill "$app"; wait "$app" 2>/dev/null || true
}

# The user's folder holds the shipped rituals, and links where the media belong.
check_user_folder() {
  [ -f "$user/spells/evening.txt" ] || { echo "$1: no shipped ritual in the user's folder"; exit 1; }
  [ -f "$user/subliminals/defaultsub.txt" ] || { echo "$1: no subliminals list"; exit 1; }
  [ -d "$user/notes" ] || { echo "$1: no notes folder"; exit 1; }
  for media in audio videos sounds images manual; do
    [ -L "$user/$media" ] || { echo "$1: $media is not linked to the installed copy"; exit 1; }
  done
  [ -n "$(ls "$user/audio/")" ] || { echo "$1: the linked audio folder is empty"; exit 1; }
}

printf '<chant> Blessed be\r\n' > "$work/rows.txt"

# The headless tool first, as a user's first command.
new_user tool-first
sylvor-cli rituals list >/dev/null
check_user_folder "tool first"
sylvor-cli check "$user/spells/evening.txt" >/dev/null || { echo "tool first: check failed"; exit 1; }
sylvor-cli rituals add Moon "$work/rows.txt" >/dev/null
start_program
check_user_folder "tool first, then the program"
sylvor-cli rituals list | grep -qx Moon || { echo "tool first: the ritual is not listed"; exit 1; }

# The desktop program first.
new_user program-first
start_program
check_user_folder "program first"
sylvor-cli rituals add Moon "$work/rows.txt" >/dev/null
[ -f "$user/spells/Moon.txt" ] || { echo "program first: the ritual is not in the user's folder"; exit 1; }
start_program
[ -f "$user/spells/Moon.txt" ] || { echo "program first: a second start lost the ritual"; exit 1; }
sylvor-cli rituals list | grep -qx Moon || { echo "program first: the ritual is not listed"; exit 1; }
sylvor-cli run --until 100 "$user/spells/evening.txt" | grep -q "show" ||
  { echo "program first: the shipped ritual shows nothing"; exit 1; }

# A folder an earlier start left without the installed copy: empty real folders everywhere.
new_user repaired
mkdir -p "$user"/{spells,subliminals,notes,audio,videos,sounds,images,manual,flash}
printf 'mine' > "$user/spells/Mine.txt"
sylvor-cli rituals list >/dev/null
check_user_folder "repaired"
[ "$(cat "$user/spells/Mine.txt")" = mine ] || { echo "repaired: the user's own file changed"; exit 1; }
echo "installed program works"
