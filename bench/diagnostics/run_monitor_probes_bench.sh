#!/usr/bin/env bash
# Runs the real-time monitor's probe bench with its page on an X screen: the
# one in DISPLAY when set, else an Xvfb of its own (Mesa renders the frames).
#   bench/diagnostics/run_monitor_probes_bench.sh [--seconds N] [--busy N] [--delay-ms N]
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/bench_common.sh
if [[ -z ${DISPLAY:-} ]]; then
  start_xvfb
else
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
QT_QUICK_CONTROLS_STYLE=Basic build/bench/diagnostics/monitor_probes_bench "$@"
