#!/usr/bin/env bash
# scripts/run's demo in its namespace, as scripts/run starts itself there
# once its build is done, in a run folder and a home of the test's own: a
# returning user signs in by itself and the games' icons are fetched. The
# client's caches (the icons, the pictures) land in the run folder, and the
# user's cache folder (the home's .cache) gets nothing.
#
#   demo_run_test.sh <source folder> <build folder>
#
# Skipped (status 77) where the build folder is not the checkout's build/
# (the one scripts/run runs) or the machine gives no user namespace.
set -euo pipefail
source_dir=$1
build_dir=$2
if [[ $(realpath -m -- "$build_dir") != $(realpath -m -- "$source_dir/build") ]]; then
  echo "SKIPPED: scripts/run runs $source_dir/build, not $build_dir"
  exit 77
fi
if ! refusal=$(unshare -Urnm true 2>&1); then
  echo "SKIPPED: this machine gives no user namespace (unshare -Urnm: $refusal)"
  exit 77
fi
# Where scripts/run finds ip and iptables when they are not on PATH.
PATH=$PATH:/usr/sbin:/sbin

work=$(mktemp -d)
home=$work/home
run=$work/run
log=$run/config/Corvane/client.log
client_pid=
run_pid=
cleanup() {
  if [[ -n $client_pid ]]; then kill -TERM "$client_pid" 2>/dev/null || true; fi
  if [[ -n $run_pid ]]; then wait "$run_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f $log ]] && sed 's/^/  log: /' "$log" >&2
  [[ -f $work/out ]] && sed 's/^/  out: /' "$work/out" >&2
  exit 1
}

mkdir -p -m 700 "$home" "$work/runtime" "$run/config/Corvane"
# A returning user, signed in by the token the stand-in kept in the run
# folder; no optimizing at start.
(umask 077; echo "kept-token-1 demo@corvane.test" >"$run/ws-sessions.txt")
sqlite3 "$run/config/Corvane/storage.db" "
  CREATE TABLE general__integer (name TEXT, value INTEGER);
  INSERT INTO general__integer VALUES ('activate_when_start', 0);
  CREATE TABLE routes__integer (name TEXT, value INTEGER);
  INSERT INTO routes__integer VALUES ('smart_optimization2', 0);
  CREATE TABLE state__integer (name TEXT, value INTEGER);
  INSERT INTO state__integer VALUES ('general_onboarding_state', 2);
  CREATE TABLE user_text (name TEXT, value TEXT);
  INSERT INTO user_text VALUES ('jwt_token', 'kept-token-1');"
# The client's command goes through this wrapper, which notes its pid.
cat >"$work/wrapper" <<EOF
#!/bin/sh
echo \$\$ >"$work/client.pid"
exec "\$@"
EOF
chmod +x "$work/wrapper"

env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen CORVANE_RUN_DIR="$run" CORVANE_RUN_WRAPPER="$work/wrapper" \
  CORVANE_DEMO_NAMESPACE=inside unshare -Urnm "$source_dir/scripts/run" --logging >"$work/out" 2>&1 &
run_pid=$!

# The icons of the four games, wherever the client keeps them.
fetched() {
  local folder
  for folder in "$run/cache" "$home/.cache"; do
    [[ -f $folder/corvane_client_base_icons/app1.png && -f $folder/corvane_client_base_icons/app4.png ]] && return 0
  done
  return 1
}
for _ in $(seq 1200); do
  [[ -z $client_pid && -s $work/client.pid ]] && client_pid=$(cat "$work/client.pid")
  fetched && break
  kill -0 "$run_pid" 2>/dev/null || fail "scripts/run ended early"
  sleep 0.1
done
fetched || fail "the games' icons were not fetched"

kill -TERM "$client_pid"
client_pid=
rc=0
wait "$run_pid" || rc=$?
run_pid=
[[ $rc == 0 ]] || fail "scripts/run ended with $rc"

left=
if [[ -e $home/.cache ]]; then left=$(find "$home/.cache" | sort); fi
[[ -z $left ]] || fail "the run wrote into the user's cache folder: $left"
for cache in corvane_client_base_icons/app1.png corvane_client_base_icons/app4.png corvane_images_cache; do
  [[ -e $run/cache/$cache ]] || fail "$cache is not in the run folder's cache"
done
echo "PASS: the client's caches stayed in the run folder"
