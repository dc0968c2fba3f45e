#!/usr/bin/env bash
# Start-up time of the desktop program (process start to its main window mapped on the X
# display) and its resident memory when idle, as median of RUNS starts. Needs an X display
# (e.g. xvfb-run -a bench/startup.sh build/Sylvor/sylvor) and xdotool.
#   startup.sh PROGRAM [RUNS]
set -euo pipefail
program=$1
runs=${2:-10}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home"/{spells,subliminals,audio,videos,sounds,images,notes}
times=() memories=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  SYLVOR_HOME=$home "$program" /notrayicon >/dev/null 2>&1 &
  pid=$!
  # Poll every 5 ms (xdotool's own --sync waits in half seconds).
  until xdotool search --onlyvisible --pid "$pid" --name '^Sylvor$' >/dev/null 2>&1; do
    sleep 0.005
  done
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  sleep 2
  memories+=($(awk '/VmRSS/ {print $2}' "/proc/$pid/status"))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "start-up to main window: median $(median "${times[@]}") ms (runs: ${times[*]})"
echo "resident memory when idle: median $(( $(median "${memories[@]}") / 1024 )) MB"
