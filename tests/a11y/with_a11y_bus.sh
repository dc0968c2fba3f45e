#!/usr/bin/env bash
# Runs a command with the accessibility bus of the current D-Bus session up, as a desktop with
# a screen reader has it; the bus goes with the command.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null' EXIT
sleep 1
"$@"
