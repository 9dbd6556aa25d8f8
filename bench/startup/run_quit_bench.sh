#!/usr/bin/env bash
# Time from the user's close of the main window to the end of the client,
# for the demo as the README runs it (scripts/run with its stand-ins of the
# service), on one Xvfb screen:
#   signed in:  the demo account signed in by itself with a kept token
#               ("Keep me logged in") and running; the quit signs out,
#               sends the last analytics batch and stops the core;
#   signed out: the sign-in page of a returning user.
# The close is what a window manager sends when the user clicks the close
# button (WM_DELETE_WINDOW, bench/startup/close_window.py), timed from the
# moment it is sent. Figures are p50 and max in ms of the window gone and of
# the process ended, and the p50 of the CPU time the client spent from the
# close to its end (all threads; on a loaded machine the wall times grow
# with the load, the CPU time hardly). Target: the process ends within 1 s.
#
# Each run starts from a new demo data directory (build/run/config) and the
# stand-in's kept tokens (build/run/ws-sessions.txt); both are put back as
# they were afterwards. As root the client and its stand-ins run in a
# network namespace of their own, so that nothing else on the machine's
# loopback meets them; the program also runs under the machine-wide
# single-instance lock as in run_startup_bench.sh.
#
# usage: bench/startup/run_quit_bench.sh [runs]   (default 5; needs a build)
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-5}
close_window=bench/startup/close_window.py
for tool in Xvfb xwininfo xprop sqlite3 python3 build/client/Corvane; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done

source bench/bench_common.sh

start_xvfb

log=build/run/config/Corvane/client.log
# A new demo data directory for a returning user; "signed-in" adds a kept
# token that the web-service stand-in knows from an earlier run.
new_data() {
  rm -rf build/run/config
  mkdir -p -m 700 build/run/config/Corvane
  local token=""
  if [[ $1 == signed-in ]]; then
    local value="bench-token-$RANDOM$RANDOM"
    token="CREATE TABLE user_text (name TEXT, value TEXT);
      INSERT INTO user_text VALUES ('jwt_token', '$value');"
    (umask 077; echo "$value demo@corvane.test" >build/run/ws-sessions.txt)
  fi
  sqlite3 build/run/config/Corvane/storage.db "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('activate_when_start', 0);
    CREATE TABLE routes__integer (name TEXT, value INTEGER);
    INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
    CREATE TABLE state__integer (name TEXT, value INTEGER);
    INSERT INTO state__integer VALUES ('general_onboarding_state', 2);
    $token"
}

# Starts the demo, waits for `ready` in the client's log, closes the window
# and prints "<window gone ms> <process ended ms>".
quit_once() {  # signed-in | signed-out
  new_data "$1"
  local ready="RHI backend: "
  [[ $1 == signed-in ]] && ready="App status: running"
  if [[ $(id -u) == 0 ]]; then
    unshare -n sh -c 'ip link set lo up && exec scripts/run --logging' >"$tmp/run.out" 2>"$tmp/run.err" &
  else
    scripts/run --logging >"$tmp/run.out" 2>"$tmp/run.err" &
  fi
  local run=$!
  for _ in $(seq 600); do
    grep -q "$ready" "$log" 2>/dev/null && break
    kill -0 "$run" 2>/dev/null || { echo "the demo ended early:" >&2; cat "$tmp/run.out" "$tmp/run.err" >&2; exit 1; }
    sleep 0.05
  done
  grep -q "$ready" "$log" || { echo "the demo never logged '$ready':" >&2; tail "$log" >&2; exit 1; }
  local window pid
  window=$(xwininfo -name Corvane | awk '/Window id:/{print $4}')
  pid=$(xprop -id "$window" _NET_WM_PID | awk '{print $3}')
  # Settled: the page drawn, the start's own requests answered.
  sleep 2
  python3 - "$close_window" "$window" "$pid" <<'PY'
import os, sys, time
sys.path.insert(0, os.path.dirname(sys.argv[1]))
from close_window import close_window, window_exists
window, pid = int(sys.argv[2], 0), int(sys.argv[3])
tick = os.sysconf("SC_CLK_TCK")


def cpu_seconds():  # the client's user and system time, all threads
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick


cpu_before = cpu_seconds()
start = close_window(window)
gone = None
cpu = cpu_before
while True:
    if gone is None and not window_exists(window):
        gone = time.monotonic()
    try:
        cpu = cpu_seconds()
    except (FileNotFoundError, ProcessLookupError):
        break
    time.sleep(0.002)
ended = time.monotonic()
gone = gone or ended
print(f"{(gone - start) * 1000:.0f} {(ended - start) * 1000:.0f} {(cpu - cpu_before) * 1000:.0f}")
PY
  wait "$run" || true
}

take_program_lock

for kept in config ws-sessions.txt; do
  if [[ -e build/run/$kept ]]; then cp -a "build/run/$kept" "$tmp/saved-$kept"; fi
done
restore_data() {
  rm -rf build/run/config build/run/ws-sessions.txt
  for kept in config ws-sessions.txt; do
    if [[ -e $tmp/saved-$kept ]]; then cp -a "$tmp/saved-$kept" "build/run/$kept"; fi
  done
  cleanup
}
trap restore_data EXIT

# scripts/run builds first; an unmeasured run does that and fills the caches.
quit_once signed-out >/dev/null
signed_in=()
signed_out=()
for _ in $(seq "$runs"); do
  signed_in+=("$(quit_once signed-in)")
  signed_out+=("$(quit_once signed-out)")
done

python3 - "$runs" "$(cat /proc/loadavg)" "${signed_in[@]}" -- "${signed_out[@]}" <<'PY'
import statistics
import sys

runs = int(sys.argv[1])
load = sys.argv[2].split()[0]
rest = sys.argv[3:]
split = rest.index("--")
rows = {"signed in": rest[:split], "signed out": rest[split + 1:]}
print(f"close of the main window to the end of the client on Xvfb, {runs} runs each (ms; load {load}):")
print(f"  {'':<14}{'gone p50':>10}{'gone max':>10}{'ended p50':>11}{'ended max':>11}{'cpu p50':>9}")
for name, runs_of in rows.items():
    gone = [float(p.split()[0]) for p in runs_of]
    ended = [float(p.split()[1]) for p in runs_of]
    cpu = [float(p.split()[2]) for p in runs_of]
    print(f"  {name:<14}{statistics.median(gone):10.0f}{max(gone):10.0f}"
          f"{statistics.median(ended):11.0f}{max(ended):11.0f}{statistics.median(cpu):9.0f}")
signed_in_p50 = statistics.median(float(p.split()[1]) for p in rows["signed in"])
print(f"  target: signed in, ended within 1000 ms at p50 ({'met' if signed_in_p50 <= 1000 else 'MISSED'})")
PY
