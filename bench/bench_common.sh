# Shared by the loopback benchmark scripts (sourced, not run): a scratch
# folder and background processes that go when the script ends, waiting for
# a line in a process's output, and a free loopback port.

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

wait_for() {  # file pattern
  for _ in $(seq 200); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "timed out waiting for '$2' in $1:" >&2; cat "$1" >&2; exit 1
}

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# One Xvfb screen for the whole script (further Xvfb arguments after the
# call), with Qt pointed at it.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp "$@" 3>"$tmp/display" 2>"$tmp/xvfb.err" &
  pids+=($!)
  for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.05; done
  [[ -s $tmp/display ]] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.err" >&2; exit 1; }
  export DISPLAY=:$(cat "$tmp/display")
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Holds the machine-wide single-instance lock of the program until the
# script ends: CORVANE_PROGRAM_LOCK, by default corvane-program.lock in the
# temporary folder (not the runtime folder, which start_xvfb makes anew for
# each bench).
take_program_lock() {
  : "${CORVANE_PROGRAM_LOCK:=${TMPDIR:-/tmp}/corvane-program.lock}"
  exec {program_lock}>"$CORVANE_PROGRAM_LOCK"
  flock "$program_lock"
}

# The run folder scripts/run works in (its CORVANE_RUN_DIR): one per bench
# under build/bench-run/, never the demo's build/run, so that a bench beside
# a running demo leaves that demo's data and stand-ins alone.
use_bench_run_dir() {  # name
  run_dir=$PWD/build/bench-run/$1
  export CORVANE_RUN_DIR=$run_dir
  mkdir -p "$run_dir"
}
