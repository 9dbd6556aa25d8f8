#!/usr/bin/env bash
# Time from exec to the first frame of the sign-in page, started the way the
# README starts it (scripts/run: stand-ins of the service, the client's demo
# data directory in its run folder), against a bare Qt Quick window of the
# same size started by Qt's `qml` tool, in the same run on one Xvfb screen.
# The runs alternate, after one unmeasured warm-up of each; figures are p50
# and max in ms. Targets: the sign-in page within 1 s and within 3x the bare
# window.
#
# The sign-in page is timed for a signed-out user who has seen the welcome
# slides (each start gets a new demo data directory saying so, with no saved
# sign-in); a newcomer's first start, whose welcome slides stand where the
# sign-in form goes, is timed beside it. scripts/run works in a run folder
# of the bench's own (build/bench-run/startup), so a demo running beside it
# keeps its data and stand-ins.
#
# "First frame" is read off the X server by bench/startup/first_frame: the
# first moment a window of the started process is viewable and holds a
# painted (non-black) pixel on a black-rooted Xvfb, polled every 2 ms. That
# frame can still say "Looking for updates…" where the form goes, so the
# goal is judged on the sign-in form: the first frame holding the e-mail
# field's face (a run of its #191D24 fill), the field the user types into.
#
# The program runs under the machine-wide single-instance lock
# (CORVANE_PROGRAM_LOCK, by default corvane-program.lock in the temporary
# folder), so no other start of the program overlaps a measurement.
#
# usage: bench/startup/run_startup_bench.sh [runs]   (default 7; needs a build)
#   FORM_PPM=<file> / CONTENT_PPM=<file> keep the frames that counted (PPM).
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-7}
first_frame=build/bench/startup/first_frame
bare=bench/startup/bare_window.qml
qml=$(command -v qml6 || command -v qml || echo /usr/lib/qt6/bin/qml)
for tool in "$first_frame" "$qml" Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done

source bench/bench_common.sh
use_bench_run_dir startup

# One screen for the whole run, with a black root so an unpainted window
# reads black.
start_xvfb -br

# Prints the first-frame time in ms of one start.
bare_window() {
  "$first_frame" 20000 "$qml" "$bare" 2>"$tmp/bare.err" | awk '/^first_frame_ms/ {print $2}' |
    grep . || { echo "the bare window showed no frame:" >&2; cat "$tmp/bare.err" >&2; exit 1; }
}
# A new demo data directory as scripts/run makes it; "returning" adds that
# the welcome slides were seen.
new_data() {
  rm -rf "$run_dir/config"
  mkdir -p -m 700 "$run_dir/config/Corvane"
  local seen=""
  [[ $1 == returning ]] && seen="CREATE TABLE state__integer (name TEXT, value INTEGER);
    INSERT INTO state__integer VALUES ('general_onboarding_state', 2);"
  sqlite3 "$run_dir/config/Corvane/storage.db" "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('activate_when_start', 0);
    CREATE TABLE routes__integer (name TEXT, value INTEGER);
    INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
    $seen"
}
# Prints the time of the form the user types into (a returning user's
# sign-in form) or of the first content (a newcomer's welcome slides); the
# time from the window's mapping to its first frame (the window up but
# empty) goes to $tmp/blank-$1, the first frame's time to $tmp/first-$1.
sign_in_page() {  # returning | newcomer
  new_data "$1"
  local form="" key=content_frame_ms
  [[ $1 == returning ]] && { form=191D24:200; key=form_frame_ms; }
  FIRST_FRAME_CONTENT=1 FIRST_FRAME_FORM=$form FIRST_FRAME_FORM_PPM=${FORM_PPM:-} FIRST_FRAME_CONTENT_PPM=${CONTENT_PPM:-} CORVANE_RUN_WRAPPER="$first_frame 20000" scripts/run \
    >"$tmp/run.out" 2>"$tmp/run.err" || true
  awk '/^mapped_ms/ {m = $2} /^first_frame_ms/ {printf "%.1f\n", $2 - m}' "$tmp/run.out" >>"$tmp/blank-$1"
  awk '/^first_frame_ms/ {print $2}' "$tmp/run.out" >>"$tmp/first-$1"
  awk -v key="$key" '$1 == key {print $2}' "$tmp/run.out" | grep . ||
    { echo "the program showed no $key:" >&2; cat "$tmp/run.out" "$tmp/run.err" >&2; exit 1; }
}

take_program_lock

# scripts/run builds first; the warm-up run does that and fills the caches.
bare_window >/dev/null
sign_in_page returning >/dev/null
bare_times=()
page_times=()
newcomer_times=()
rm -f "$tmp"/blank-* "$tmp"/first-*
for _ in $(seq "$runs"); do
  bare_times+=("$(bare_window)")
  page_times+=("$(sign_in_page returning)")
  newcomer_times+=("$(sign_in_page newcomer)")
done
if grep -q 'QML\|qml:.*[Ww]arning' "$tmp/run.err" "$run_dir/config/Corvane/client.log" 2>/dev/null; then
  echo "note: the last run logged QML messages:" >&2
  grep 'QML\|qml:.*[Ww]arning' "$tmp/run.err" >&2 || true
fi

python3 - "$runs" "${bare_times[*]}" "${page_times[*]}" "${newcomer_times[*]}" \
  "$(cat "$tmp/blank-returning")" "$(cat "$tmp/first-returning")" "$(cut -d' ' -f1-3 /proc/loadavg)" <<'PY'
import statistics
import sys

runs = int(sys.argv[1])
bare = [float(t) for t in sys.argv[2].split()]
page = [float(t) for t in sys.argv[3].split()]
newcomer = [float(t) for t in sys.argv[4].split()]
blank = [float(t) for t in sys.argv[5].split()]
first = [float(t) for t in sys.argv[6].split()]
print(f"exec to frame on Xvfb, {runs} runs each (ms), load at the end {sys.argv[7]}:")
print(f"  {'':<26}{'p50':>8}{'max':>8}")
print(f"  {'bare Qt Quick window':<26}{statistics.median(bare):8.0f}{max(bare):8.0f}")
print(f"  {'Corvane sign-in form':<26}{statistics.median(page):8.0f}{max(page):8.0f}"
      "   (the e-mail field drawn)")
print(f"  {'Corvane, its first frame':<26}{statistics.median(first):8.0f}{max(first):8.0f}")
print(f"  {'Corvane, first start':<26}{statistics.median(newcomer):8.0f}{max(newcomer):8.0f}"
      "   (welcome slides' content)")
print(f"  {'sign-in page window empty':<26}{statistics.median(blank):8.0f}{max(blank):8.0f}"
      "   (mapped, no frame yet)")
ratio = statistics.median(page) / statistics.median(bare)
p50 = statistics.median(page)
print(f"  sign-in form / bare window at p50: {ratio:.2f}x")
print(f"  goal: sign-in form <= 1000 ms at p50 ({'PASS' if p50 <= 1000 else 'MISS'}), "
      f"<= 3x the bare window ({'PASS' if ratio <= 3 else 'MISS'}): {'PASS' if p50 <= 1000 and ratio <= 3 else 'MISS'}")
print(f"  all runs: bare {' '.join(f'{t:.0f}' for t in bare)}; page {' '.join(f'{t:.0f}' for t in page)}; "
      f"first start {' '.join(f'{t:.0f}' for t in newcomer)}")
PY
