#!/usr/bin/env bash
# Start-up of the desktop program against an empty Qt window (built beside the benchmarks as
# sylvor_empty_window), started in turn: the time from process start to the window mapped on
# the X display, and the resident memory when idle, as medians of RUNS starts each, and their
# ratios. Needs an X display and xdotool, e.g.
#   xvfb-run -a bench/startup.sh build/Sylvor/sylvor build/bench/sylvor_empty_window [RUNS]
set -euo pipefail
program=$1
empty=$2
runs=${3:-10}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The shipped program folder, as a user has it.
cp -r "$(dirname "$program")"/. "$home"/
rm -f "$home"/sylvor "$home"/sylvor-cli "$home"/flash_tests

# Whether the process has mapped its window named Sylvor.
mapped() {
  local window
  for window in $(xdotool search --pid "$1" --name '^Sylvor$' 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

# Prints the milliseconds to the window and the resident kilobytes 2 s later.
measure() {
  local start end pid
  start=$(date +%s%N)
  SYLVOR_HOME=$home "$@" >/dev/null 2>&1 &
  pid=$!
  # Poll every 5 ms (xdotool's own --sync waits in half seconds). xdotool finds nothing when
  # --onlyvisible and --pid are given together on a display without a window manager, so the
  # window is found by its process and name and asked for its map state.
  until mapped "$pid"; do
    sleep 0.005
  done
  end=$(date +%s%N)
  sleep 2
  echo "$(((end - start) / 1000000)) $(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

program_times=() program_memories=() empty_times=() empty_memories=()
for _ in $(seq "$runs"); do
  read -r t m < <(measure "$program" /notrayicon)
  program_times+=("$t") program_memories+=("$m")
  read -r t m < <(measure "$empty")
  empty_times+=("$t") empty_memories+=("$m")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
pt=$(median "${program_times[@]}") et=$(median "${empty_times[@]}")
pm=$(($(median "${program_memories[@]}") / 1024)) em=$(($(median "${empty_memories[@]}") / 1024))
echo "start-up to the window: program median $pt ms (runs: ${program_times[*]})"
echo "                        empty window median $et ms (runs: ${empty_times[*]})"
echo "resident memory when idle: program $pm MB, empty window $em MB"
awk -v p="$pt" -v e="$et" -v pm="$pm" -v em="$em" \
  'BEGIN {printf "program / empty window: start-up %.2fx, memory %.2fx (load %s)\n", p / e, pm / em, "'"$(cut -d' ' -f1 /proc/loadavg)"'"}'
