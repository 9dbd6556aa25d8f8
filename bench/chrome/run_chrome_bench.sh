#!/usr/bin/env bash
# Runs the chrome frame benchmark under Xvfb (Mesa renders the frames).
#   bench/chrome/run_chrome_bench.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."
exec xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb QT_QUICK_CONTROLS_STYLE=Basic \
  XDG_RUNTIME_DIR="$PWD/build/xdg-runtime" build/bench/chrome/chrome_frames_bench "$@"
