#!/usr/bin/env bash
# Time from the user's quit to the end of the client, on the demo's own road
# as the README runs it (scripts/run with its stand-ins of the service), on
# one Xvfb screen:
#   signed in:  the demo account signed in by itself with a kept token
#               ("Keep me logged in"), the home page shown; the user clicks
#               the top bar's close button, so the quit signs out, sends the
#               last analytics batch and the button's own event, and stops
#               the core;
#   signed out: the sign-in page of a returning user, closed the way a
#               window manager closes it (WM_DELETE_WINDOW,
#               bench/startup/close_window.py).
# With --game the signed-in runs also have a game optimised: "optimize on
# start" is on and "Stand-in Arena" has its automatic route applied, so the
# quit stops the proxy too: the close then asks whether the carried
# connections may be closed, and the quit is timed from the "Yes". That needs the demo's packet driver (its private
# namespace); where the demo has none, the proxy cannot start and the
# script says so and stops.
#
# Each quit is timed from the click (or the close message) to the window
# gone and to the process ended; figures are p50 and max in ms, and the p50
# of the CPU time the client spent meanwhile (all threads; on a loaded
# machine the wall times grow with the load, the CPU time hardly). Goal, for
# the signed-in road: the process ends within 1 s at p50 and 1.5 s at most.
#
# Each run starts from a new demo data directory and the stand-in's kept
# tokens (ws-sessions.txt), in a run folder of the bench's own
# (build/bench-run/quit), so a demo running beside it keeps its data and
# stand-ins. As root the client and its stand-ins run in a
# network namespace of their own, so that nothing else on the machine's
# loopback meets them; the program also runs under the machine-wide
# single-instance lock as in run_startup_bench.sh.
#
# A quit still running 60 s after the click counts as one that never ended:
# its client is killed and the runs go on; the summary says how many of
# each road ended, and the worst of those that did.
#
# usage: bench/startup/run_quit_bench.sh [--game] [--runs N | N]   (default 7; needs a build)
set -euo pipefail
cd "$(dirname "$0")/../.."

game=0
runs=7
while (($#)); do
  case $1 in
    --game) game=1 ;;
    --runs) runs=${2:?--runs needs a count}; shift ;;
    *) runs=$1 ;;
  esac
  shift
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "runs: a positive count, not '$runs'" >&2; exit 2; }
close_window=bench/startup/close_window.py
for tool in Xvfb xwininfo xprop xdotool sqlite3 python3 build/client/Corvane; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done

source bench/bench_common.sh
use_bench_run_dir quit

start_xvfb

log=$run_dir/config/Corvane/client.log
# The catalogue's "Stand-in Arena" (scripts/run's web-service stand-in).
arena_id=3
# A new demo data directory for a returning user; "signed-in" adds a kept
# token that the web-service stand-in knows from an earlier run, and with
# --game the optimised game.
new_data() {
  rm -rf "$run_dir/config"
  mkdir -p -m 700 "$run_dir/config/Corvane"
  local token="" optimise=0 apps=""
  if [[ $1 == signed-in ]]; then
    local value="bench-token-$RANDOM$RANDOM"
    token="CREATE TABLE user_text (name TEXT, value TEXT);
      INSERT INTO user_text VALUES ('jwt_token', '$value');"
    (umask 077; echo "$value demo@corvane.test" >"$run_dir/ws-sessions.txt")
    if ((game)); then
      optimise=1
      apps="CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT);
        INSERT INTO apps VALUES ($arena_id, 'enabled', 'true'), ($arena_id, 'automatic_fs', 'true'),
          ($arena_id, 'automatic_fs_continent', '');"
    fi
  fi
  sqlite3 "$run_dir/config/Corvane/storage.db" "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('activate_when_start', $optimise);
    CREATE TABLE routes__integer (name TEXT, value INTEGER);
    INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
    CREATE TABLE state__integer (name TEXT, value INTEGER);
    INSERT INTO state__integer VALUES ('general_onboarding_state', 2), ('discord_modal_shown', 1);
    $token $apps"
}

# The top bar's close button of the main window at its full size: the last
# glyph of the bar, 27 pixels left of the window's right edge and 40 below
# its top.
close_button() {  # window -> "x y" in the window
  local width
  width=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
  echo "$((width - 27)) 40"
}

# With a game's connections carried, the close asks first ("Network
# connections of proxied applications will be closed." / "Continue?"): its
# "Yes" button, 128 pixels right of the window's centre and 102 below it.
yes_button() {  # window -> "x y" in the window
  xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print int(w/2) + 128, int(h/2) + 102}'
}

# Starts the demo, waits until it is ready, quits and prints
# "<window gone ms> <process ended ms> <cpu ms>", or "hung" when the client
# had not ended 60 s after the quit (it is killed then).
quit_once() {  # signed-in | signed-out
  new_data "$1"
  local ready="RHI backend: "
  [[ $1 == signed-in ]] && ready="App status: running"
  ((game)) && [[ $1 == signed-in ]] && ready="Proxy is now running"
  if [[ $(id -u) == 0 ]]; then
    unshare -n sh -c 'ip link set lo up && exec scripts/run --logging' >"$tmp/run.out" 2>"$tmp/run.err" &
  else
    scripts/run --logging >"$tmp/run.out" 2>"$tmp/run.err" &
  fi
  local run=$!
  for _ in $(seq 1200); do
    grep -q "$ready" "$log" 2>/dev/null && break
    if ((game)) && grep -q "No packet redirection methods available" "$log" 2>/dev/null; then
      echo "--game: the demo has no packet driver here, so no game can be optimised" >&2
      # scripts/run ends once its client does; the client quits on SIGTERM.
      local client
      client=$(xwininfo -name Corvane 2>/dev/null | awk '/Window id:/{print $4}')
      [[ -n $client ]] && client=$(xprop -id "$client" _NET_WM_PID | awk '{print $3}')
      if [[ -n $client ]]; then kill -TERM "$client" 2>/dev/null || true; else kill "$run" 2>/dev/null || true; fi
      wait "$run" 2>/dev/null || true
      exit 2
    fi
    kill -0 "$run" 2>/dev/null || { echo "the demo ended early:" >&2; cat "$tmp/run.out" "$tmp/run.err" >&2; exit 1; }
    sleep 0.05
  done
  grep -q "$ready" "$log" || { echo "the demo never logged '$ready':" >&2; tail "$log" >&2; exit 1; }
  local window pid button="" yes=""
  window=$(xwininfo -name Corvane | awk '/Window id:/{print $4}')
  pid=$(xprop -id "$window" _NET_WM_PID | awk '{print $3}')
  [[ $1 == signed-in ]] && button=$(close_button "$window")
  if ((game)) && [[ $1 == signed-in ]]; then
    # The game's connections must be carried when the user quits.
    for _ in $(seq 200); do grep -q "Created the first bridge for process" "$log" && break; sleep 0.05; done
    grep -q "Created the first bridge for process" "$log" || { echo "the demo's game was never carried" >&2; exit 1; }
    yes=$(yes_button "$window")
  fi
  # Settled: the home page drawn, the start's own requests answered.
  sleep 2
  python3 - "$close_window" "$window" "$pid" "$button" "$yes" <<'PY'
import os, signal, subprocess, sys, time
sys.path.insert(0, os.path.dirname(sys.argv[1]))
from close_window import close_window, window_exists
window, pid, button, yes = int(sys.argv[2], 0), int(sys.argv[3]), sys.argv[4].split(), sys.argv[5].split()
tick = os.sysconf("SC_CLK_TCK")


def cpu_seconds():  # the client's user and system time, all threads
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick


cpu_before = cpu_seconds()
if button:
    # The pointer rests on the button first; the press and release are the
    # click the quit is timed from.
    subprocess.run(["xdotool", "mousemove", "--window", str(window), *button], check=True)
    time.sleep(0.3)
    if yes:
        # The close asks first; the quit is timed from the answer.
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(1.0)
        subprocess.run(["xdotool", "mousemove", "--window", str(window), *yes], check=True)
        time.sleep(0.3)
    start = time.monotonic()
    subprocess.run(["xdotool", "click", "1"], check=True)
else:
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
    if time.monotonic() - start > 60:
        print("the client did not end within 60 s of the quit; killed", file=sys.stderr)
        os.kill(pid, signal.SIGKILL)
        print("hung")
        sys.exit(0)
    time.sleep(0.002)
ended = time.monotonic()
gone = gone or ended
print(f"{(gone - start) * 1000:.0f} {(ended - start) * 1000:.0f} {(cpu - cpu_before) * 1000:.0f}")
PY
  wait "$run" || true
}

take_program_lock

# scripts/run builds first; an unmeasured run does that and fills the caches.
quit_once signed-out >/dev/null
signed_in=()
signed_out=()
for _ in $(seq "$runs"); do
  # A run that fails ends the bench (each runs in its own subshell).
  result=$(quit_once signed-in) || exit $?
  signed_in+=("$result")
  result=$(quit_once signed-out) || exit $?
  signed_out+=("$result")
done

python3 - "$runs" "$game" "$(cat /proc/loadavg)" "${signed_in[@]}" -- "${signed_out[@]}" <<'PY'
import statistics
import sys

runs, game = int(sys.argv[1]), sys.argv[2] == "1"
load = sys.argv[3].split()[0]
rest = sys.argv[4:]
split = rest.index("--")
signed_in_name = "signed in, game" if game else "signed in"
rows = {signed_in_name: rest[:split], "signed out": rest[split + 1:]}
print(f"quit to the end of the client on Xvfb, {runs} runs each (ms; load {load}):")
print(f"  {'':<17}{'ended':>7}{'gone p50':>10}{'gone max':>10}{'ended p50':>11}{'ended max':>11}{'cpu p50':>9}")
for name, runs_of in rows.items():
    done = [p for p in runs_of if p != "hung"]
    count = f"{len(done)}/{len(runs_of)}"
    if not done:
        print(f"  {name:<17}{count:>7}  none ended")
        continue
    gone = [float(p.split()[0]) for p in done]
    ended = [float(p.split()[1]) for p in done]
    cpu = [float(p.split()[2]) for p in done]
    print(f"  {name:<17}{count:>7}{statistics.median(gone):10.0f}{max(gone):10.0f}"
          f"{statistics.median(ended):11.0f}{max(ended):11.0f}{statistics.median(cpu):9.0f}")
signed_in = rows[signed_in_name]
done = [float(p.split()[1]) for p in signed_in if p != "hung"]
all_ended = len(done) == len(signed_in)
print(f"  {signed_in_name}: {'all' if all_ended else 'NOT all'} {len(signed_in)} quits ended"
      + (f"; the worst after {max(done):.0f} ms" if done else ""))
if done:
    p50, worst = statistics.median(done), max(done)
    verdict = "PASS" if all_ended and p50 <= 1000 and worst <= 1500 else "MISS"
    print(f"  goal: {signed_in_name}, ended within 1000 ms at p50 ({p50:.0f}) and 1500 ms at most ({worst:.0f}): {verdict}")
PY
