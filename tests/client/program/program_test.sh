#!/usr/bin/env bash
# Tests of the whole Corvane program: program_test.sh <case>
# Needs CORVANE (the program), DIAGNOSTICS_SERVER and SCREENSHOT in the
# environment. Each case runs with its own configuration and runtime folders.
set -euo pipefail

case_name=$1
work=$(mktemp -d)
pids=()
netns=
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  if [[ -n $netns ]]; then ip netns del "$netns" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Crash reports go to a loopback port where nothing listens.
export CORVANE_CRASH_UPLOAD_URL=http://127.0.0.1:9/submit
data=$XDG_CONFIG_HOME/Corvane
log=$data/client.log

fail() {
  echo "FAIL: $*" >&2
  [[ -f $log ]] && sed 's/^/  log: /' "$log" >&2
  [[ -f $work/out ]] && sed 's/^/  out: /' "$work/out" >&2
  [[ -f $work/out.$$ ]] && sed 's/^/  program: /' "$work/out.$$" >&2
  exit 1
}

# Starts the program in the background; its pid is in $started. The update
# check is skipped: it would rank the service's built-in endpoints, which
# are not on this machine.
start() {
  rm -f "$log"  # wait_started reads the new start's lines only
  "${program:-$CORVANE}" --skip-update "$@" >"$work/out.$$" 2>&1 &
  started=$!
  pids+=("$started")
}

# Waits until the root component has loaded (the back-end line is the last
# line of the start).
wait_started() {
  for _ in $(seq 150); do
    grep -q 'RHI backend: ' "$log" 2>/dev/null && return 0
    kill -0 "$1" 2>/dev/null || fail "the program ended during its start"
    sleep 0.1
  done
  fail "the program did not finish its start"
}

# Waits until the X window titled $1 has a map state matching $2.
wait_window() {
  for _ in $(seq 100); do
    xwininfo -name "$1" 2>/dev/null | grep -Eq "Map State: ($2)" && return 0
    sleep 0.1
  done
  fail "no window \"$1\" in state $2: $(xwininfo -name "$1" 2>&1 | grep -E 'Map State|error')"
}

# Prints "x y width height" of the X window titled $1.
window_geometry() {
  xwininfo -name "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# Whether the process runs (a child that ended is a zombie until waited for).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

# Asks the program to quit and fails unless it ends with 0.
quit() {
  kill -TERM "$1"
  local rc=0
  wait "$1" || rc=$?
  [[ $rc == 0 ]] || fail "$2 (exit code $rc)"
}

# Waits up to a minute for a line matching $2 in the file $1, which the
# process $3, named $4 in a failure, writes.
await_line() {
  for _ in $(seq 600); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    running "$3" || fail "$4 ended early: $(cat "$1")"
    sleep 0.1
  done
  fail "$4 never wrote '$2': $(tail -n 20 "$1")"
}

# A returning user's data folder: signed in by the kept token of
# start_web_service, "optimize on start" as $1; the rest is more SQL.
returning_user() {
  local optimise=$1
  shift
  mkdir -p -m 700 "$data"
  sqlite3 "$data/storage.db" "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('activate_when_start', $optimise);
    CREATE TABLE state__integer (name TEXT, value INTEGER);
    INSERT INTO state__integer VALUES ('general_onboarding_state', 2);
    CREATE TABLE user_text (name TEXT, value TEXT);
    INSERT INTO user_text VALUES ('jwt_token', 'kept-token-1');
    $*"
}

# Starts the web-service stand-in, which knows the kept token of
# returning_user and takes the analytics, with empty contents; its port and
# authority's file go to $port and $ca. The words before "--" run it (a
# namespace's `ip netns exec`), those after are more of its arguments.
start_web_service() {
  local runner=()
  while [[ $1 != -- ]]; do
    runner+=("$1")
    shift
  done
  shift
  (umask 077; echo "kept-token-1 demo@corvane.test" >"$work/sessions.txt")
  echo '{"data":[]}' >"$work/list.json"
  echo '{}' >"$work/stats.json"
  mkfifo "$work/ws.in"
  "${runner[@]}" "$WEBSERVICE_STANDIN" "$PONG_TOKEN" "sessions=$work/sessions.txt" "events=${EVENT_PATH%/*}/" \
    "content=$REMOTE_CONFIG_PATH,$work/list.json" "content=$MESSAGES_PATH,$work/list.json" \
    "content=$STATS_PATH,$work/stats.json" "$@" <"$work/ws.in" >"$work/ws.out" 2>"$work/ws.err" &
  pids+=($!)
  exec {ws_in}>"$work/ws.in"
  await_line "$work/ws.out" '^ca ' $! "the web-service stand-in"
  port=$(sed -n 's/^port //p' "$work/ws.out")
  ca=$(sed -n 's/^ca //p' "$work/ws.out")
  [[ -n $port && -n $ca ]] || fail "the web-service stand-in did not start: $(cat "$work/ws.err")"
}

case $case_name in
version)
  start --logging
  first=$started
  wait_started "$first"
  out=$("$CORVANE" --logging --version)
  [[ $out =~ ^Corvane\ v5\.16\.0\ Release$'\n'Build\ date:\ [A-Z][a-z]{2}\ [\ 0-9][0-9]\ [0-9]{4}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    fail "unexpected version text: $out"
  quit "$first" "first instance did not quit cleanly"
  ;;

options)
  # The option list goes to standard output and nothing starts: no data
  # folder, no log.
  rc=0
  "$CORVANE" --help >"$work/help" 2>"$work/help.err" || rc=$?
  [[ $rc == 0 ]] || fail "--help exited with $rc: $(cat "$work/help.err")"
  head -n 1 "$work/help" | grep -qx 'Usage: Corvane \[options\]' || fail "no usage line: $(cat "$work/help")"
  for option in --help --version --logging --log-to-console --ws --trust-store; do
    grep -q -- "^ *$option\b" "$work/help" || fail "the list lacks $option"
  done
  # The web service's line says how a port and an IPv6 address are given.
  grep -A3 -- "^ *--ws " "$work/help" | tr -s ' \n' ' ' | grep -qF "IP or hostname[:port] (port 443 when none is given; an IPv6 address in brackets)" ||
    fail "the --ws line: $(grep -A1 -- '^ *--ws ' "$work/help")"
  [[ ! -s $work/help.err ]] || fail "--help wrote to standard error: $(cat "$work/help.err")"
  [[ ! -e $data ]] || fail "--help made the data folder"
  # A port outside 1-65535 is refused like any bad option.
  for value in localhost:99999 localhost:0; do
    rc=0
    "$CORVANE" --skip-update --ws="$value" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "--ws=$value exited with $rc"
    grep -qF "Corvane: Failed to parse command-line arguments: the option '--ws' needs a port from 1 to 65535, not '${value#*:}'" \
      "$work/out" || fail "--ws=$value: $(cat "$work/out")"
  done
  for option in portalapi diagnostics; do
    rc=0
    "$CORVANE" --skip-update --$option=localhost:99999 >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "--$option=localhost:99999 exited with $rc"
    grep -qF "the option '--$option' needs a port from 1 to 65535, not '99999'" "$work/out" ||
      fail "--$option=localhost:99999: $(cat "$work/out")"
  done
  # A typo or an unknown option is named, with the hint to the list; a host
  # that is no host is refused before anything starts.
  bad_host="needs a host name, an IPv4 address or an IPv6 address in brackets"
  long_host=$(head -c 131000 /dev/zero | tr '\0' a)
  for case in "--wss=localhost:1|unrecognised option '--wss'" "-ws=localhost|unrecognised option '-ws'" \
      "--ws=-1|--ws' $bad_host" "--eventservice=local host|--eventservice' $bad_host" \
      "--portalapi=$(printf 'host\xff')|--portalapi' $bad_host" "--ws=$long_host|--ws' $bad_host"; do
    args=${case%%|*}
    expected=${case#*|}
    rc=0
    timeout 60 "$CORVANE" --skip-update "$args" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "${args:0:40} exited with $rc: $(head -c 500 "$work/out")"
    grep -qF "Corvane: Failed to parse command-line arguments: " "$work/out" && grep -qF -- "$expected" "$work/out" &&
      grep -qF 'Run `Corvane --help` for the options.' "$work/out" || fail "${args:0:40}: $(head -c 500 "$work/out")"
  done
  [[ ! -e $data ]] || fail "a refused option made the data folder"
  ;;

single_instance)
  start --logging
  first=$started
  wait_started "$first"
  rc=0
  "$CORVANE" --skip-update --logging >/dev/null 2>&1 || rc=$?
  [[ $rc == 1 ]] || fail "second instance exited with $rc"
  grep -q 'RHI backend: ' "$log" || fail "the second instance touched the first one's log"
  quit "$first" "first instance did not quit cleanly"
  start --logging
  wait_started "$started"
  quit "$started" "a new instance did not start after the first ended"
  ;;

quit_signed_in)
  # Signed in by itself with a kept token against the web-service stand-in
  # (which also takes the analytics), as in the demo; then Ctrl+C or a
  # close of the window while the sign-out's last analytics batch may still
  # be on its way. The quit says nothing of its own on the way out.
  returning_user 0
  start_web_service --
  for signal in INT TERM; do
    start --logging --ws="localhost:$port" --eventservice="localhost:$port" --trust-store="$ca"
    for _ in $(seq 300); do
      grep -q 'App status: running' "$log" 2>/dev/null && break
      kill -0 "$started" 2>/dev/null || fail "the program ended before it signed in"
      sleep 0.1
    done
    grep -q 'App status: running' "$log" || fail "the program did not sign in by itself"
    # The home page opens after the sign-in; what it logs is not the quit's.
    sleep 2
    before=$(wc -l <"$log")
    kill -"$signal" "$started"
    rc=0
    wait "$started" || rc=$?
    [[ $rc == 0 ]] || fail "SIG$signal: exit code $rc"
    grep -q 'QApplication::exec returned' "$log" || fail "SIG$signal: no end line in the log"
    said=$(tail -n +$((before + 1)) "$log" | grep -E '^[0-9:.]+ \[(Warn|Error)' || true)
    [[ -z $said ]] || fail "SIG$signal: the quit logged: $said"
    ! grep -E 'QObject|invalid nullptr' "$work/out.$$" || fail "SIG$signal: the quit said: $(cat "$work/out.$$")"
  done
  exec {ws_in}>&-
  ;;

storage)
  start --logging
  wait_started "$started"
  quit "$started" "did not quit cleanly"
  tables=$(sqlite3 "$data/storage.db" "SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid" | tr '\n' ' ')
  expected="user_text user_blob general__integer routes__text routes__integer tunnel_kick_integer fps_boost__integer packet_redirection__text state__text skip_diagnostics_onboarding__integer state__integer traffic_shaper__integer traffic_shaper__text ram_optimizer__text replication__integer replication__text sys_monitor__integer internet_diagnostic__text isp_contract__text community_servers__text "
  [[ $tables == "$expected" ]] || fail "tables: $tables"
  grep -Eq '^00:00:[0-9]{2}\.[0-9]{3} \[Info \] Version: 5\.16\.0$' "$log" || fail "no version line in the log"
  grep -q 'QApplication::exec returned' "$log" || fail "no end line in the log"
  ;;

storage_fails)
  # A folder where the settings file should be.
  mkdir -p "$data/storage.db"
  rc=0
  "$CORVANE" --skip-update >"$work/out" 2>&1 || rc=$?
  [[ $rc == 2 ]] || fail "exit code $rc"
  grep -qF "Corvane: Cannot open disk storage: Cannot open \`$data/storage.db\`: " "$work/out" ||
    fail "no fatal storage message: $(cat "$work/out")"
  ;;

fatal_box)
  # Under a display a fatal start-up error is also shown in a box (a start
  # from the desktop has no terminal); closing it ends the program with 2
  # and the file it names is left as it was.
  mkdir -p "$data"
  head -c 4096 /dev/urandom >"$data/storage.db"
  printf 'not a certificate\n' >"$work/empty-trust.pem"
  for kind in storage trust_store; do
    if [[ $kind == storage ]]; then
      file=$data/storage.db
      args=()
      expected="Move that file aside (rename it) to start afresh"
    else
      mv "$data/storage.db" "$work/garbage.db"
      file=$work/empty-trust.pem
      args=(--trust-store="$file")
      expected="Give --trust-store a PEM file"
    fi
    before=$(sha256sum "$file")
    "$CORVANE" --skip-update "${args[@]}" >"$work/out" 2>&1 &
    started=$!
    pids+=("$started")
    wait_window Corvane IsViewable
    kill -0 "$started" 2>/dev/null || fail "the program did not wait for the box ($kind)"
    if [[ $kind == storage ]]; then
      mkdir -p "${SCREENSHOT_DIR:-$work}"
      "$SCREENSHOT" "${SCREENSHOT_DIR:-$work}/corvane-fatal-box.png" || fail "no screenshot"
    fi
    box=$(xwininfo -name Corvane | awk '/Window id:/{print $4}')
    xdotool windowfocus --sync "$box" key Return
    rc=0
    wait "$started" || rc=$?
    [[ $rc == 2 ]] || fail "closing the box ($kind) gave exit code $rc: $(cat "$work/out")"
    grep -qF "$expected" "$work/out" || fail "no advice on standard error ($kind): $(cat "$work/out")"
    [[ $(sha256sum "$file") == "$before" ]] || fail "$file was changed"
  done
  ;;

storage_unsound)
  # A store with damaged pages, one the user may not write and one of
  # another layout (with none of the other tables): the start ends with what
  # is wrong and what to do, and the file is kept as it was.
  mkdir -p "$data"
  for kind in damaged read_only layout; do
    rm -f "$data/storage.db"
    value=value
    if [[ $kind == layout ]]; then value=data; fi
    sqlite3 "$data/storage.db" "CREATE TABLE user_text (name TEXT, $value TEXT);
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
      INSERT INTO user_text SELECT 'row' || i, printf('%.1000c', 'v') FROM n;"
    chmod 600 "$data/storage.db"
    run=("$CORVANE" --skip-update)
    if [[ $kind == damaged ]]; then
      size=$(stat -c %s "$data/storage.db")
      head -c 4096 /dev/zero | tr '\0' '\245' |
        dd of="$data/storage.db" bs=4096 seek=$((size / 4096 - 1)) conv=notrunc status=none
      expected="Corvane: Cannot open disk storage: The settings file \`$data/storage.db\` is damaged: "
      advice="Move that file aside (rename it) to start afresh"
    elif [[ $kind == layout ]]; then
      expected="Corvane: Cannot open disk storage: The settings file \`$data/storage.db\` has a wrong layout: its table \`user_text\` has no column \`value\`"
      advice="Move that file aside (rename it) to start afresh"
    else
      chmod 444 "$data/storage.db"
      # Root writes to any file: the program runs without that power.
      run=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner "${run[@]}")
      expected="Corvane: Cannot open disk storage: The settings file \`$data/storage.db\` is read-only: no change could be kept"
      advice="Make that file (and its folder) writable for you"
    fi
    before=$(sha256sum "$data/storage.db")
    rc=0
    timeout 60 "${run[@]}" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "$kind: exit code $rc: $(cat "$work/out")"
    grep -qF "$expected" "$work/out" || fail "$kind: no message: $(cat "$work/out")"
    grep -qF "$advice" "$work/out" || fail "$kind: no advice: $(cat "$work/out")"
    [[ $(sha256sum "$data/storage.db") == "$before" ]] || fail "$kind: the file was changed"
  done
  ;;

data_dir_is_file)
  # A file where the data folder should be: that is the first and only word.
  mkdir -p "$XDG_CONFIG_HOME"
  echo "not a folder" >"$data"
  rc=0
  timeout 60 "$CORVANE" >"$work/out" 2>&1 || rc=$?
  [[ $rc == 2 ]] || fail "exit code $rc: $(cat "$work/out")"
  first=$(head -n 1 "$work/out")
  [[ $first == "Corvane: Cannot open disk storage: The data folder \`$data\` is not a folder" ]] ||
    fail "first message: $(cat "$work/out")"
  ! grep -q WMI "$work/out" || fail "a WMI message came first: $(cat "$work/out")"
  ;;

data_dir_unwritable)
  # A data folder the program may not write to: said first, with the
  # folder's advice, and nothing is made in it. Root writes anywhere, so
  # the program runs without the capabilities that let it (setpriv).
  mkdir -p "$data"
  chmod 500 "$data"
  rc=0
  timeout 60 setpriv --bounding-set=-dac_override,-dac_read_search,-fowner \
    "$CORVANE" --skip-update >"$work/out" 2>&1 || rc=$?
  chmod 700 "$data"
  [[ $rc == 2 ]] || fail "exit code $rc: $(cat "$work/out")"
  first=$(head -n 1 "$work/out")
  [[ $first == "Corvane: Cannot open disk storage: Cannot use the data folder \`$data\`: Permission denied" ]] ||
    fail "first message: $(cat "$work/out")"
  grep -qF "Corvane keeps its settings in the folder \`$data\`. Make it a folder you can write to" "$work/out" ||
    fail "no advice: $(cat "$work/out")"
  [[ -z $(ls -A "$data") ]] || fail "something was made in it: $(ls -A "$data")"
  ;;

trust_store)
  # A missing trust store and one that cannot be read are told apart from
  # one without certificates.
  printf 'not a certificate\n' >"$work/empty.pem"
  mkdir -p "$work/folder.pem"
  # Nor is any file but a regular one read (a FIFO would hold the start, a
  # device would be read without end), nor one above the bound; and every
  # certificate in it is read at the start, a cut-off last one too.
  mkfifo "$work/fifo.pem"
  openssl req -x509 -newkey rsa:2048 -nodes -keyout /dev/null -subj /CN=trust-test -days 1 \
    -out "$work/one.pem" 2>/dev/null
  cat "$work/one.pem" "$work/one.pem" | head -n -3 >"$work/cut.pem"
  { cat "$work/one.pem"; sed '2s/^.\{8\}/@@@@@@@@/' "$work/one.pem"; } >"$work/garbled.pem"
  head -c 1048577 /dev/zero | tr '\0' a >"$work/large.pem"
  for case in "$work/missing.pem:no such file" "$work/folder.pem:it is a folder" \
      "$work/empty.pem:no PEM certificate in it" "/dev/zero:it is not a regular file" \
      "$work/fifo.pem:it is not a regular file" "$work/large.pem:it is larger than 1048576 bytes" \
      "$work/cut.pem:certificate 2 is cut off (it has no END line)" "$work/garbled.pem:certificate 2 cannot be read"; do
    file=${case%%:*}
    rc=0
    timeout 60 "$CORVANE" --skip-update --trust-store="$file" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "$file: exit code $rc: $(cat "$work/out")"
    grep -qxF "Corvane: Cannot read trust store \`$file\`: ${case#*:}" "$work/out" ||
      fail "$file: $(cat "$work/out")"
  done
  ;;

verify_proxy_rule)
  # A rules file is checked, its result said and the program ends with 0
  # (offscreen, where no box could be closed); a path that names no rules
  # file ends the start with its reason.
  printf 'proxify { file: game.exe; remote_dc: 7, all; }\n' >"$work/rules.txt"
  printf 'foo {}\n' >"$work/findings.txt"
  for case in "$work/rules.txt:Success" "$work/findings.txt:Rule was not parsed or parsed incompletely: Unknown rule: foo"; do
    file=${case%%:*}
    rc=0
    timeout 60 "$CORVANE" --skip-update --verify-proxy-rule="$file" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 0 ]] || fail "$file: exit code $rc: $(cat "$work/out")"
    grep -qF "${case#*:}" "$work/out" || fail "$file: $(cat "$work/out")"
  done
  mkdir "$work/folder"
  mkfifo "$work/fifo"
  for case in "$work/missing:no such file" "$work/folder:it is a folder" "/dev/zero:it is not a regular file" \
      "$work/fifo:it is not a regular file"; do
    file=${case%%:*}
    rm -rf "$data"
    rc=0
    timeout 60 "$CORVANE" --skip-update --verify-proxy-rule="$file" >"$work/out" 2>&1 || rc=$?
    [[ $rc == 2 ]] || fail "$file: exit code $rc: $(cat "$work/out")"
    grep -qxF "Corvane: Cannot read proxy rule file \`$file\`: ${case#*:}" "$work/out" ||
      fail "$file: $(cat "$work/out")"
    # Refused with the other start options: no store, key or system model
    # was made for it.
    [[ ! -e $data ]] || fail "$file: the refused rules file left a data folder: $(ls -A "$data")"
  done
  ;;

priorities)
  # Only the core I/O thread runs at the strongest nice value (root only):
  # not the window's threads, not those made later, not the crash handler.
  start --logging
  wait_started "$started"
  nice_values() {  # "<tid> <nice>" per thread of process $1
    for stat in /proc/"$1"/task/*/stat; do
      fields=$(sed 's/.*) //' "$stat")
      echo "$(basename "$(dirname "$stat")") $(awk '{print $17}' <<<"$fields")"
    done
  }
  for _ in $(seq 100); do
    [[ $(nice_values "$started" | awk '$2 == -20' | wc -l) == 1 || $(id -u) != 0 ]] && break
    sleep 0.1
  done
  values=$(nice_values "$started")
  # The value this test runs at (a run under `nice` gives it to the program).
  own=$(nice)
  raised=$(awk -v own="$own" '$2 != own' <<<"$values" | wc -l)
  if [[ $(id -u) == 0 ]]; then
    [[ $raised == 1 && $(awk '$2 == -20' <<<"$values" | wc -l) == 1 ]] || fail "thread nice values: $values"
  else
    [[ $raised == 0 ]] || fail "thread nice values: $values"
  fi
  (( $(wc -l <<<"$values") > 3 )) || fail "too few threads to tell: $values"
  handler=$(pgrep -f -- "--client-pid=$started" || true)
  [[ -n $handler ]] || fail "no crash handler for $started"
  handler_values=$(nice_values "$handler")
  [[ $(awk -v own="$own" '$2 != own' <<<"$handler_values" | wc -l) == 0 ]] || fail "crash handler nice values: $handler_values"
  quit "$started" "did not quit cleanly"
  ! grep -q "Failed to increase process priority" "$log" || [[ $(id -u) != 0 ]] || fail "a root run reported no raise"
  ;;

private_files)
  # What an older client left: a folder and a store others could read.
  mkdir -p "$data"
  chmod 755 "$data"
  install -m 644 /dev/null "$data/storage.db"
  start --logging
  wait_started "$started"
  quit "$started" "did not quit cleanly"
  email=gamer.$$@example.org
  sqlite3 "$data/storage.db" "INSERT INTO user_text (name, value) VALUES ('email', '$email')"
  start --logging
  wait_started "$started"
  handler=$(pgrep -f -- "--client-pid=$started" || true)
  [[ -n $handler ]] || fail "no crash handler for $started"
  ! ps -o args= -p "$handler" | grep -qF "$email" || fail "ps shows the e-mail: $(ps -o args= -p "$handler")"
  ! tr '\0' ' ' <"/proc/$handler/cmdline" | grep -qF "$email" || fail "the handler's command line holds the e-mail"
  quit "$started" "did not quit cleanly"
  for entry in ".:700" "storage.db:600" "client.log:600" "crashpad:700" "crashpad/pending:700" "crashpad/settings:600"; do
    mode=$(stat -c %a "$data/${entry%%:*}")
    [[ $mode == "${entry##*:}" ]] || fail "${entry%%:*} has mode $mode"
  done
  ;;

crash)
  for signal in SEGV KILL; do
    rm -rf "$data"
    start --logging
    wait_started "$started"
    kill -"$signal" "$started"
    wait "$started" || true
    for _ in $(seq 150); do
      compgen -G "$data/crashpad/pending/*.crash" >/dev/null && break
      sleep 0.1
    done
    report=$(cat "$data"/crashpad/pending/*.crash 2>/dev/null) || fail "no report after SIG$signal"
    if [[ $signal == SEGV ]]; then
      grep -q '"signal": 11' <<<"$report" || fail "the report does not name SIGSEGV"
    else
      grep -q '"reason": "vanished"' <<<"$report" || fail "the report does not say the client vanished"
    fi
    grep -q '"version": "5.16.0"' <<<"$report" || fail "the report lacks the version annotation"
  done
  ;;

missing_handler)
  mkdir -p "$work/bin"
  cp "$CORVANE" "$work/bin/Corvane"
  program=$work/bin/Corvane start --logging
  wait_started "$started"
  quit "$started" "did not quit cleanly"
  grep -qF "[Error] Could not set up crash handler: Missing $work/bin/handler" "$log" || fail "no missing-handler line"
  ;;

diagnostics)
  "$DIAGNOSTICS_SERVER" 4 20 >"$work/frames" &
  server=$!
  pids+=("$server")
  for _ in $(seq 50); do grep -q '^port ' "$work/frames" && break; sleep 0.1; done
  port=$(awk '/^port /{print $2}' "$work/frames")
  start --logging --diagnostics=127.0.0.1:"$port"
  wait_started "$started"
  wait "$server" || fail "the server saw a malformed frame"
  quit "$started" "did not quit cleanly"
  frames=$(tail -n +2 "$work/frames")
  grep -Pq '^0\tstart\t\{"concurrency":[0-9]+,"os":"[^"]+","version":"5.16.0"\}$' <<<"$frames" || fail "start event: $frames"
  grep -Pq '^1\tnetwork_adapters\t\[.*\]$' <<<"$frames" || fail "adapters event: $frames"
  grep -Pq '^2\tlog\tI\|Started: ' <<<"$frames" || fail "first log line: $frames"
  grep -Pq '^3\tlog\tI\|Version: 5.16.0$' <<<"$frames" || fail "second log line: $frames"
  ;;

netfilter_crash)
  # Killed while it carries a game on the NetFilter driver, the program
  # leaves none of its tables in the namespace: they were its own, and the
  # kernel takes them away with it. The new flows of a program that is no
  # game go through at once.
  # The next start carries the game again, and its quit leaves the firewall
  # as it was before the first start.
  if [[ $(id -u) != 0 ]] || ! command -v ip >/dev/null || ! command -v iptables >/dev/null ||
    ! command -v ip6tables >/dev/null || ! command -v nft >/dev/null; then
    echo "SKIPPED: needs root, ip, iptables, ip6tables and nft"
    exit 77
  fi
  netns=cvnk$$
  ip netns add "$netns" && ip netns exec "$netns" ip link set lo up || fail "no namespace"
  # ip execs the command in the namespace: a background one's $! is its own.
  inside=(ip netns exec "$netns")
  firewall() {
    local tool table
    for tool in iptables ip6tables; do
      for table in raw mangle nat filter; do "${inside[@]}" "$tool" -w -t "$table" -S; done
    done
    "${inside[@]}" nft list tables
  }
  firewall >"$work/firewall.before"
  # The game's server behind a veth link (192.168.77.2), one relay that may
  # reach it, the web service with the full catalogue and a kept token.
  "${inside[@]}" "$ARENA_SERVER" --own-netns >"$work/arena-server.out" 2>&1 &
  pids+=($!)
  await_line "$work/arena-server.out" '^ready ' $! "the game server"
  "${inside[@]}" "$RELAY_STANDIN" --bridges 1 --echo --allow-destination 192.168.77.0/24 >"$work/relay.out" 2>&1 &
  pids+=($!)
  await_line "$work/relay.out" '^ready' $! "the relay"
  bridges=()
  while read -r _ id ipv4 _ tcp udp _; do
    bridges+=("bridge=${id#id=},${ipv4#ipv4=},${tcp#tcp=},${udp#udp=}")
  done < <(grep '^bridge ' "$work/relay.out")
  start_web_service "${inside[@]}" -- "${bridges[@]}" catalogue=full
  # Signed in by the kept token, "optimize on start" on and the catalogue's
  # "Stand-in Arena" (3) optimised on its automatic route, the driver's
  # device entry in place: the start carries the game by itself.
  returning_user 1 "
    CREATE TABLE routes__integer (name TEXT, value INTEGER);
    INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
    INSERT INTO state__integer VALUES ('discord_modal_shown', 1);
    CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT);
    INSERT INTO apps VALUES (3, 'enabled', 'true'), (3, 'automatic_fs', 'true'), (3, 'automatic_fs_continent', '');"
  mkdir -p "$data/system/devices"
  echo "# the test namespace" >"$data/system/devices/nfcorvan"
  "${inside[@]}" "$ARENA_GAME" >"$work/arena.out" 2>&1 &
  pids+=($!)
  carry_the_game() {
    rm -f "$log"
    "${inside[@]}" "$CORVANE" --skip-update --logging --ws="localhost:$port" --eventservice="localhost:$port" \
      --trust-store="$ca" --dont-ignore-19216800 >"$work/out.$$" 2>&1 &
    started=$!
    pids+=("$started")
    await_line "$log" 'Proxy is now running' "$started" "the program"
    await_line "$log" 'Created the first bridge for process' "$started" "the program"
  }
  carry_the_game
  kill -KILL "$started"
  wait "$started" || true
  for table in "inet corvane-nf" "ip corvane-pacer" "ip6 corvane-pacer"; do
    # shellcheck disable=SC2086 # the family and the name are two words
    ! "${inside[@]}" nft list table $table >/dev/null 2>&1 || fail "the killed program's table $table stayed"
  done
  # A program that is no game: a new TCP connection and a UDP exchange with
  # the game's server, each answered within the second.
  "${inside[@]}" python3 - <<'PY' || fail "another program's new flows did not go through after the kill"
import socket, sys, time

start = time.monotonic()
try:
    with socket.create_connection(("192.168.77.2", 27960), timeout=1) as tcp:
        tcp.settimeout(max(0.01, 1 - (time.monotonic() - start)))
        tcp.sendall(b"after the kill")
        echo = b""
        while len(echo) < 14:
            part = tcp.recv(64)
            if not part:
                break
            echo += part
    if echo != b"after the kill":
        sys.exit(f"the TCP echo was {echo!r}")
    udp_start = time.monotonic()
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as udp:
        udp.settimeout(1)
        udp.sendto(b"\0\0\0\x07tick", ("192.168.77.2", 27960))
        snapshot, _ = udp.recvfrom(2048)
    if snapshot[:4] != b"\0\0\0\x07":
        sys.exit(f"the UDP answer began {snapshot[:4]!r}")
except OSError as error:
    sys.exit(f"{error} after {time.monotonic() - start:.2f} s")
print(f"TCP {udp_start - start:.3f} s, UDP {time.monotonic() - udp_start:.3f} s")
PY
  carry_the_game
  # One queue rule: the kernel's queue statement, or the xtables target nft lists as one.
  [[ $("${inside[@]}" nft list chain inet corvane-nf to_queue 2>/dev/null | grep -cw 'queue') == 1 ]] ||
    fail "the next start did not replace the table: $("${inside[@]}" nft list table inet corvane-nf)"
  quit "$started" "the next start did not quit cleanly"
  firewall >"$work/firewall.after"
  diff "$work/firewall.before" "$work/firewall.after" >"$work/firewall.diff" ||
    fail "the firewall differs from before the first start: $(cat "$work/firewall.diff")"
  exec {ws_in}>&-
  ;;

xvfb)
  start --logging
  wait_started "$started"
  sleep 1
  "$SCREENSHOT" "$work/screen.png" || fail "no screenshot"
  [[ -s $work/screen.png ]] || fail "empty screenshot"
  mkdir -p "${SCREENSHOT_DIR:-$work}"
  cp "$work/screen.png" "${SCREENSHOT_DIR:-$work}/corvane-window.png"
  grep -q 'RHI backend: OpenGL' "$log" || fail "the window was not drawn with OpenGL"
  quit "$started" "did not quit cleanly"
  ;;

main_window)
  # The real main window with the real controllers: shown and drawn, and not
  # one QML warning while it loads; with the debug-banners option the log
  # console is loaded as well (it shows with its first banner line, which
  # needs the service); with the minimized option it starts out of sight.
  for option in "" --debug-banners --minimized; do
    start --logging $option
    wait_started "$started"
    # With no window manager the X server maps an iconic window too: the
    # state the window asks for is in its hints.
    wait_window Corvane 'IsViewable|IsUnMapped'
    if [[ $option == --minimized ]]; then
      xprop -name Corvane WM_HINTS | grep -q 'Initial state is Iconic State' || fail "not started minimized"
    else
      wait_window Corvane IsViewable
      ! xprop -name Corvane WM_HINTS | grep -q 'Iconic' || fail "started minimized"
    fi
    if [[ $option == "" ]]; then
      # The window's dark surface is drawn on the black screen (its first
      # frame may come after the window is mapped).
      read -r x y w h < <(window_geometry Corvane)
      for _ in $(seq 50); do
        colour=$("$SCREENSHOT" "$work/screen.png" $((x + w / 2)) $((y + h / 2))) || fail "no screenshot"
        [[ $colour != "#000000" ]] && break
        sleep 0.1
      done
      [[ $colour =~ ^#[0-9a-f]{6}$ && $colour != "#000000" ]] || fail "nothing drawn in the window: $colour"
      mkdir -p "${SCREENSHOT_DIR:-$work}"
      cp "$work/screen.png" "${SCREENSHOT_DIR:-$work}/corvane-main-window.png"
    fi
    quit "$started" "did not quit cleanly ($option)"
    warnings=$(grep -E '^[0-9:.]+ \[Warn' "$log" | grep -Ei 'qml|qrc:|\.js:|binding|ReferenceError|TypeError' || true)
    [[ -z $warnings ]] || fail "QML warnings with '$option': $warnings"
    warnings=$(grep -Ei 'qml|qrc:|\.js:|ReferenceError|TypeError' "$work/out.$$" || true)
    [[ -z $warnings ]] || fail "QML warnings on stderr with '$option': $warnings"
    # Without --log-to-console the debug lines stay in the log.
    ! grep -q 'Application language changed' "$work/out.$$" || fail "a debug line on stderr with '$option'"
    grep -qF 'Application language changed to "en_US"' "$log" || fail "the language line is not in the log"
  done
  ;;

close_to_tray)
  # "Minimize on close" on: where the display has no system tray, a close
  # of the window quits; with a tray (the one the idle bench gives its
  # screen) the close hides the window into it, the program runs on, and a
  # double click on its icon brings the window back.
  mkdir -p -m 700 "$data"
  sqlite3 "$data/storage.db" "
    CREATE TABLE general__integer (name TEXT, value INTEGER);
    INSERT INTO general__integer VALUES ('minimize_on_close', 1);"
  close_main_window() {
    wait_window Corvane IsViewable
    python3 "$CLOSE_WINDOW" "$(xwininfo -name Corvane | awk '/Window id:/{print $4}')"
  }
  start --logging
  wait_started "$started"
  close_main_window
  for _ in $(seq 300); do running "$started" || break; sleep 0.1; done
  ! running "$started" || fail "without a tray the close did not quit"
  rc=0
  wait "$started" || rc=$?
  [[ $rc == 0 ]] || fail "the close without a tray: exit code $rc"

  tray=$(python3 "$TRAY_HOST" "$work/tray.log") || fail "no tray on the display"
  pids+=("$tray")
  start --logging
  wait_started "$started"
  close_main_window
  wait_window Corvane IsUnMapped
  # A quit hides the window on its way out as well: the program must still
  # be there to bring it back from its icon, which fills the tray's panel.
  xwininfo -name panel >/dev/null 2>&1 || fail "the tray's panel is gone"
  read -r x y w h < <(window_geometry panel)
  for _ in $(seq 5); do
    running "$started" || break
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat 2 --delay 80 1
    for _ in $(seq 20); do
      xwininfo -name Corvane 2>/dev/null | grep -q 'Map State: IsViewable' && break 2
      sleep 0.1
    done
  done
  running "$started" || fail "with a tray the close ended the program"
  wait_window Corvane IsViewable
  quit "$started" "did not quit cleanly after the tray"
  # Shown in the tray and back, the program said nothing on its terminal.
  [[ ! -s $work/out.$$ ]] || fail "the program wrote on its terminal: $(head -5 "$work/out.$$")"
  ;;

netfilter_entry)
  # The NetFilter driver's device entry: the program puts the driver model
  # in place in its own namespace at start-up and takes it away at the end.
  if [[ $(id -u) != 0 ]] || ! command -v ip >/dev/null || ! command -v iptables >/dev/null; then
    echo "SKIPPED: needs root, ip and iptables"
    exit 77
  fi
  netns=cvnf$$
  ip netns add "$netns" && ip netns exec "$netns" ip link set lo up || fail "no namespace"
  mkdir -p "$data/system/devices"
  printf '# the test namespace\nqueue-number = 7480\n' >"$data/system/devices/nfcorvan"
  registry=$data/system/registry/HKEY_LOCAL_MACHINE.json
  driver_file=$data/system/drive_c/Windows/System32/drivers/nfcorvan.sys
  rm -f "$log"
  ip netns exec "$netns" "$CORVANE" --skip-update --logging >"$work/out.$$" 2>&1 &
  started=$!
  pids+=("$started")
  wait_started "$started"
  grep -qF '[Proxy] NetFilter driver model installed: queues 7480 and 7481, flow control on queue 7482, log group 7430' "$log" ||
    fail "the driver model was not installed"
  grep -q 'Nfsdk available? yes' "$log" || fail "the driver probe did not find NetFilter"
  grep -q nfcorvan "$registry" || fail "no nfcorvan service while the program runs"
  [[ -f $driver_file ]] || fail "no driver file while the program runs"
  quit "$started" "did not quit cleanly"
  grep -qF '[Proxy] NetFilter driver model removed' "$log" || fail "the driver model was not removed"
  ! grep -q nfcorvan "$registry" || fail "the nfcorvan service is left after the program"
  [[ ! -e $driver_file ]] || fail "the driver file is left after the program"
  ;;

*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
