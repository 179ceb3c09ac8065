#!/usr/bin/env bash
# Runs a command on the X display that xvfb-run made, with a window manager, as on a desktop:
# some of what a cell does (the primary selection, a window that becomes active) exists only there.
set -u
openbox --sm-disable > /dev/null 2>&1 &
manager=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
status=$?
kill "$manager" 2> /dev/null
exit "$status"
