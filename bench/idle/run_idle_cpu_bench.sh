#!/usr/bin/env bash
# The client's CPU while nobody touches it, for the demo as the README runs
# it (scripts/run with its stand-ins of the service), signed in, on one Xvfb
# screen (Mesa's software GL, as on a laptop without a GPU driver): the home
# page and every page of the side navigation in turn, then the window
# closed to the tray. Xvfb has no tray of its own, and without one a close
# quits the program: the bench gives its screen one (Debian's trayer, which
# it installs when missing) before the client starts, and measures the tray
# only once the close has hidden the window with the client still running.
# A state that cannot be measured (no tray, the client ended, the window
# still shown) is named on its line with the reason, and the bench then
# exits with 1 after its runs.
#
# Each page is opened by a click on its side-navigation entry, as a user
# does; the pointer then leaves the window. Each click is checked against the
# page the client's log names as shown ("Page shown: <name>", and for the
# network analyzer "Analyzer view shown: <tab> <state>"): a click that opened
# something else reads MISS, whatever the figures. On the network analyzer
# the bench also visits its tabs as a user finds them after a scan without
# MTR and speed test (a stored run of the DNS and ping tests only): the
# scanner's results, the real-time tab (monitoring off, as a new run
# starts) and the scanner's results again. The program idles once 5 s have
# passed without input, so the measurement starts 6 s after that last input
# and lasts 30 s (IDLE_SECONDS). Figures are the client's own CPU time
# (user and system, all threads, /proc/<pid>/stat) over the wall time, in
# percent of one core, which the machine's load hardly inflates, and the
# frames drawn meanwhile (QSG_RENDER_TIMING lines). Goal: at most 2 % of one
# core on each page and each analyzer state, at most 0.2 % (about nothing)
# in the tray; each line says PASS or MISS. Each line also gives what the
# change to that page cost: the client's CPU time from the click to the
# start of the measurement, in core-seconds, and the frames drawn meanwhile.
#
# Each run starts from a new demo data directory with a kept token that the
# web-service stand-in knows ("Keep me logged in"), "minimize on close" on,
# and the first-run survey, the feature tour and the analyzer's introduction
# seen, but not the tutorial (its tab and blinking dot show, as for a new
# user), in a run folder of the bench's own (build/bench-run/idle), so a demo
# running beside it keeps its data and stand-ins. As root the client and its
# stand-ins run in a network namespace of their own; the program runs under
# the machine-wide single-instance lock as in bench/startup.
#
# Then the demo starts again with its game carried: "optimize on start" on
# and "Stand-in Arena" with its automatic route, so the demo's game plays
# through the relay stand-ins (this needs the demo's packet driver, its
# private namespace). The home page and the Connections page are measured
# as above, with the same goal; the game's traffic is the client's too, so
# those lines count what carrying it costs. A line whose game was not
# carried all through the measurement reads MISS. IDLE_STATES=carried
# measures only these two lines.
#
# Each line also gives the drawing's part of the figure: the CPU time of
# the scene graph's render thread and of the software rasterizer's threads
# (Mesa's llvmpipe-*), where a frame's pixels are blended.
#
# usage: bench/idle/run_idle_cpu_bench.sh [runs]   (default 1; needs a build)
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-1}
seconds=${IDLE_SECONDS:-30}
states=${IDLE_STATES:-all}
settle=6
close_window=bench/startup/close_window.py
for tool in Xvfb xwininfo xprop xdotool sqlite3 python3 build/client/Corvane; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done
command -v trayer >/dev/null || scripts/install-packages trayer >&2 || true

source bench/bench_common.sh
use_bench_run_dir idle

start_xvfb
# The tray must be there before the client starts: the client asks once.
unmeasured=0
if tray_pid=$(python3 bench/tray_host.py "$tmp/tray.log" 2>"$tmp/tray.err"); then
  pids+=("$tray_pid")
  no_tray=""
else
  no_tray=$(cat "$tmp/tray.err")
fi

log=$run_dir/config/Corvane/client.log
# The catalogue's "Stand-in Arena" (scripts/run's web-service stand-in).
arena_id=3
new_data() {  # [carried]
  rm -rf "$run_dir/config"
  mkdir -p -m 700 "$run_dir/config/Corvane"
  local value="bench-token-$RANDOM$RANDOM" optimise=0 apps=""
  (umask 077; echo "$value demo@corvane.test" >"$run_dir/ws-sessions.txt")
  if [[ ${1:-} == carried ]]; then
    optimise=1
    apps="CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT);
      INSERT INTO apps VALUES ($arena_id, 'enabled', 'true'), ($arena_id, 'automatic_fs', 'true'),
        ($arena_id, 'automatic_fs_continent', '');"
  fi
  sqlite3 "$run_dir/config/Corvane/storage.db" "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('activate_when_start', $optimise);
    INSERT INTO general__integer VALUES ('minimize_on_close', 1);
    CREATE TABLE routes__integer (name TEXT, value INTEGER);
    INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
    CREATE TABLE state__integer (name TEXT, value INTEGER);
    INSERT INTO state__integer VALUES ('general_onboarding_state', 2);
    INSERT INTO state__integer VALUES ('discord_modal_shown', 1);
    CREATE TABLE skip_diagnostics_onboarding__integer (name TEXT, value INTEGER);
    INSERT INTO skip_diagnostics_onboarding__integer VALUES ('skip_diagnostics_onboarding', 1);
    CREATE TABLE user_text (name TEXT, value TEXT);
    INSERT INTO user_text VALUES ('jwt_token', '$value');
    CREATE TABLE internet_diagnostic__text (name TEXT, value TEXT);
    INSERT INTO internet_diagnostic__text VALUES ('scanner_result', '$(partial_scan)');
    $apps"
}

# A stored scanner run of the DNS and ping tests only, as the scanner writes
# one: the analyzer opens on its results, with the MTR and speed cards empty.
partial_scan() {
  python3 - <<'PY'
import json, time
dns = {"servers": [{"address": "127.0.0.1", "address2": "", "description": "Local DNS server",
                    "isSystemDns": True, "location": "Local Network", "queriesError": 0, "queriesSent": 5,
                    "queriesSuccess": 5, "rtt": 1.2},
                   {"address": "1.1.1.1", "address2": "1.0.0.1", "description": "Cloudflare DNS",
                    "isSystemDns": False, "location": "Australia (APNIC)", "queriesError": 0, "queriesSent": 5,
                    "queriesSuccess": 5, "rtt": 8.6}],
       "systemDnsIndex": 0, "systemDnsSpeedPerc": 100}
def probe(rtt):
    return {"jitter": 0.5, "packetLossPerc": 0, "received": 10, "rtt": rtt, "samples": [rtt] * 10, "sent": 10}
ping = {"icmp": probe(12), "tcp": probe(14), "udp": probe(13)}
report = {"timestamp": int(time.time()) - 600, "duration": 3000, "isp": "Standin Broadband", "ip": "10.71.0.2",
          "city": "Test city", "country": "Test country", "error": "",
          "tests": [{"test": "dns", "result": dns, "duration": 1500},
                    {"test": "ping", "result": ping, "duration": 1500}]}
print(json.dumps([report], separators=(",", ":")))
PY
}

# The side navigation's entries, top to bottom, as the window of the large
# size places them (x, y in the window): the logo row is 70 high with 10
# below it, each entry 50 high with 3 below it; Profile sits at the bottom.
# Each with the name the log gives its page.
entries=("Connections 1 ConnectionPage" "Library 2 GamesLibrary" "Community_servers 3 CommunityServers"
         "Network_Analyzer 4 Diagnostics" "PC_Boost 5 PerformanceBoost" "Multi_internet 6 MultiInternet"
         "Traffic_Shaper 7 TrafficShaper" "General_Settings 8 GeneralSettings" "Help_Center 9 Help"
         "Profile -1 Profile")

# The analyzer's tab buttons (x, y in the window of the large size), below
# its page header.
scanner_tab=(117 197)
real_time_tab=(222 197)

# What the log names as shown last, of one kind ("Page shown" or "Analyzer
# view shown").
last_shown() {  # kind
  { grep -a "$1: " "$log" 2>/dev/null || true; } | tail -n 1 | sed "s/.*$1: //"
}
# Waits up to 10 s for the log to name `want` as shown; prints what it names.
await_shown() {  # kind want
  local seen=""
  for _ in $(seq 200); do
    seen=$(last_shown "$1")
    [[ $seen == "$2" ]] && break
    sleep 0.05
  done
  echo "${seen:-nothing}"
}

cpu_ticks() {  # the client's user and system time in clock ticks, all threads; fails once it ended
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' <<<"$stat"
}
# The same for the threads that draw: the scene graph's render thread and
# the software rasterizer's (Mesa's llvmpipe) workers.
render_ticks() {  # pid
  local task sum=0 comm stat
  for task in /proc/"$1"/task/*; do
    comm=$(cat "$task/comm" 2>/dev/null) || continue
    [[ $comm == QSGRenderThread || $comm == llvmpipe-* ]] || continue
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    sum=$((sum + $(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' <<<"$stat")))
  done
  echo "$sum"
}
# The render loop's timing lines are debug lines: they reach the log.
frames_so_far() {
  grep -a -c 'frame rendered in' "$log" 2>/dev/null || true
}

# Measures the client for `seconds` and prints "<cpu %> <frames> <drawing
# cpu %>", or "ended" when the client is gone before the measurement's end.
# A thread that ended meanwhile leaves its ticks out of the drawing share.
measure() {  # pid
  local before after drawing_before drawing_after frames_before frames_after start end
  frames_before=$(frames_so_far)
  before=$(cpu_ticks "$1") || { echo ended; return; }
  drawing_before=$(render_ticks "$1")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$1") || { echo ended; return; }
  drawing_after=$(render_ticks "$1")
  end=$(date +%s.%N)
  frames_after=$(frames_so_far)
  python3 -c "import os, sys; tick = os.sysconf('SC_CLK_TCK'); wall = $end - $start; \
print(f'{($after - $before) / tick / wall * 100:.2f} {$frames_after - $frames_before} \
{max(0, $drawing_after - $drawing_before) / tick / wall * 100:.2f}')"
}

# The client's CPU time in core-seconds since the ticks given.
spent_since() {  # pid ticks
  local now
  now=$(cpu_ticks "$1") || { echo "?"; return; }
  python3 -c "import os; print(f'{($now - $2) / os.sysconf(\"SC_CLK_TCK\"):.2f}')"
}

# A state the bench could not measure: its line gives the reason, and the
# bench's exit code will be 1.
not_measured() {  # name reason
  printf '  %-46s not measured: %s\n' "$1" "$2"
  unmeasured=$((unmeasured + 1))
}

# Waits up to 10 s for the client's window to leave the screen after a close
# to the tray; prints nothing when it did, else why the tray state cannot be
# measured.
await_tray() {  # pid
  local state=""
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || { echo "the client ended on the close, as it does where it finds no tray"; return; }
    state=$(xwininfo -id "$window" 2>/dev/null | awk '/Map State:/{print $3}')
    [[ $state == IsUnMapped ]] && return
    sleep 0.05
  done
  echo "the window is still on screen (${state:-gone}) 10 s after the close"
}

report() {  # name cpu frames goal [change cost] [shown, when not the page wanted]
  local verdict
  verdict=$(python3 -c "print('PASS' if $2 <= $4 else 'MISS')")
  local extra=""
  [[ -n ${5:-} ]] && extra="  change ${5}"
  if [[ -n ${6:-} ]]; then
    verdict="MISS (shows $6)"
  fi
  printf '  %-46s %6.2f %% of a core (drawing %5.2f)  %5d frames  goal <= %s %%%s  %s\n' \
    "$1" "$2" "$drawing" "$3" "$4" "$extra" "$verdict"
}

# With the game carried: the last bridge of a process the log names as
# deleted so far (a carried game that stopped has none left).
bridges_deleted() {
  grep -a -c 'Deleted the last bridge for process' "$log" 2>/dev/null || true
}

# Clicks at (x, y) in the window, moves the pointer away, checks that the log
# names `want` as shown (of `kind`), lets the program settle and measures.
# With `carried` the game must stay carried from the click to the end.
visit() {  # name x y kind want [carried]
  local before seen wrong="" cost drawn deleted
  before=$(cpu_ticks "$pid")
  drawn=$(frames_so_far)
  deleted=$(bridges_deleted)
  xdotool mousemove --window "$window" "$2" "$3" click 1
  sleep 0.3
  xdotool mousemove 1900 1070
  seen=$(await_shown "$4" "$5")
  [[ $seen == "$5" ]] || wrong=$seen
  sleep "$settle"
  cost="$(spent_since "$pid" "$before") core-s, $(( $(frames_so_far) - drawn )) frames"
  read -r cpu frames drawing < <(measure "$pid")
  if [[ $cpu == ended ]]; then
    not_measured "$1" "the client ended"
    return 1
  fi
  if [[ ${6:-} == carried && -z $wrong && $(bridges_deleted) != "$deleted" ]]; then
    wrong="the game no longer carried"
  fi
  report "$1" "$cpu" "$frames" 2 "$cost" "$wrong"
}

# Starts the demo on a new data directory (`carried`: with the game carried)
# and waits until it has signed in (and carried the game); sets window, pid
# and run. Fails with the reason on standard error.
start_demo() {  # [carried]
  new_data "${1:-}"
  if [[ $(id -u) == 0 ]]; then
    QSG_RENDER_TIMING=1 unshare -n sh -c 'ip link set lo up && exec scripts/run --logging' \
      >"$tmp/run.out" 2>"$tmp/run.err" &
  else
    QSG_RENDER_TIMING=1 scripts/run --logging >"$tmp/run.out" 2>"$tmp/run.err" &
  fi
  run=$!
  # scripts/run builds first, which may take minutes; the sign-in gets a
  # minute from the client's first log line.
  local began=$SECONDS started=$SECONDS
  while (( SECONDS - started < 60 && SECONDS - began < 900 )); do
    grep -q "App status: running" "$log" 2>/dev/null && break
    kill -0 "$run" 2>/dev/null || { echo "the demo ended early:" >&2; cat "$tmp/run.out" "$tmp/run.err" >&2; exit 1; }
    [[ -s $log ]] || started=$SECONDS
    sleep 0.05
  done
  grep -q "App status: running" "$log" || { echo "the demo never signed in:" >&2; tail "$log" >&2; exit 1; }
  window=$(xwininfo -name Corvane | awk '/Window id:/{print $4}')
  pid=$(xprop -id "$window" _NET_WM_PID | awk '{print $3}')
  if [[ ${1:-} == carried ]]; then
    local waited
    for waited in $(seq 400); do
      grep -q "Created the first bridge for process" "$log" && break
      grep -q "No packet redirection methods available" "$log" && break
      sleep 0.05
    done
    if ! grep -q "Created the first bridge for process" "$log"; then
      grep -q "No packet redirection methods available" "$log" &&
        echo "the demo has no packet driver here, so no game can be carried" >&2 ||
        echo "the demo's game was not carried within 20 s of the sign-in" >&2
      return 1
    fi
  fi
  # The network map over the stand-in bridges and the home page's first
  # requests: a while after the sign-in.
  sleep 15
  xdotool mousemove 1900 1070
}

# The client of the demo started last ends, and the demo with it.
stop_demo() {
  kill -TERM "$pid" 2>/dev/null || true
  wait "$run" || true
}

# The home page as the demo opens on it, after the sign-in; with `carried`
# the game must stay carried all through. Fails when the client ended.
measure_home() {  # name [carried]
  local deleted home
  deleted=$(bridges_deleted)
  sleep "$settle"
  read -r cpu frames drawing < <(measure "$pid")
  if [[ $cpu == ended ]]; then
    not_measured "$1" "the client ended"
    wait "$run" || true
    return 1
  fi
  home=$(await_shown "Page shown" HomePage)
  if [[ ${2:-} == carried && $home == HomePage && $(bridges_deleted) != "$deleted" ]]; then
    home="the game no longer carried"
  fi
  report "$1" "$cpu" "$frames" 2 "" "$([[ $home == HomePage ]] || echo "$home")"
}

one_run() {
  if [[ $states == carried ]]; then
    echo "run $1 (load $(cut -d' ' -f1-3 /proc/loadavg)):"
    carried_run
    return
  fi
  start_demo

  echo "run $1 (load $(cut -d' ' -f1-3 /proc/loadavg)):"
  measure_home "Home" || return 0
  local entry name index page y
  for entry in "${entries[@]}"; do
    read -r name index page <<<"$entry"
    name=${name//_/ }
    if [[ $index == -1 ]]; then
      y=$(( $(xwininfo -id "$window" | awk '/Height:/{print $2}') - 101 ))
    else
      y=$(( 80 + index * 53 + 25 ))
    fi
    if [[ $page == Diagnostics ]]; then
      visit "$name: scanner, DNS and ping run" 35 "$y" "Page shown" "$page" || break
      local view
      view=$(await_shown "Analyzer view shown" "Scanner resultsPage")
      [[ $view == "Scanner resultsPage" ]] || echo "  (the analyzer shows $view, not the stored run's results)"
      visit "$name: real-time, monitoring off" "${real_time_tab[@]}" "Analyzer view shown" RealTime || break
      visit "$name: scanner again" "${scanner_tab[@]}" "Analyzer view shown" "Scanner resultsPage" || break
    else
      visit "$name" 35 "$y" "Page shown" "$page" || break
    fi
  done

  local why
  if [[ -n $no_tray ]]; then
    not_measured "in the tray" "no system tray on the display: $no_tray"
  elif ! kill -0 "$pid" 2>/dev/null; then
    not_measured "in the tray" "the client ended before the close"
  else
    python3 "$close_window" "$window"
    why=$(await_tray "$pid")
    if [[ -n $why ]]; then
      not_measured "in the tray" "$why"
    else
      sleep "$settle"
      read -r cpu frames drawing < <(measure "$pid")
      if [[ $cpu == ended ]]; then
        not_measured "in the tray" "the client ended after the close, as it does where it finds no tray"
      else
        report "in the tray" "$cpu" "$frames" 0.2
      fi
    fi
  fi

  stop_demo
  carried_run
}

# The home page and the Connections page with the demo's game carried.
carried_run() {
  if ! start_demo carried 2>"$tmp/carried.err"; then
    local why
    why=$(cat "$tmp/carried.err")
    not_measured "Home, game carried" "$why"
    not_measured "Connections, game carried" "$why"
    stop_demo
    return
  fi
  measure_home "Home, game carried" carried || return 0
  visit "Connections, game carried" 35 $(( 80 + 53 + 25 )) "Page shown" ConnectionPage carried || true
  stop_demo
}

take_program_lock

echo "client CPU without input on Xvfb, ${seconds} s per page from ${settle} s after the last input:"
for run in $(seq "$runs"); do
  one_run "$run"
done
if (( unmeasured > 0 )); then
  echo "$unmeasured state(s) not measured (reasons above)" >&2
  exit 1
fi
