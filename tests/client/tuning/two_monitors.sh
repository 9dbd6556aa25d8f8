#!/bin/sh
# Runs a command on a private Xvfb screen of 3840x1080 split into two RandR
# monitors of 1920x1080 side by side. -noreset keeps the monitors when the
# xrandr clients disconnect.
exec xvfb-run -a -s "-screen 0 3840x1080x24 -noreset" sh -c '
  xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null &&
  xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null &&
  exec "$@"' two_monitors "$@"
