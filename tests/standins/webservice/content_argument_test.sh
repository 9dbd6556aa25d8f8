#!/usr/bin/env bash
# The stand-in program answers the paths given as content=<path>,<file> with
# the file's bytes, whatever the query; other paths stay unknown; a file it
# cannot read is refused at start. Needs SERVER (the program).
set -euo pipefail
work=$(mktemp -d)
server_pid=
cleanup() {
  exec {input}>&- 2>/dev/null || true
  [[ -n $server_pid ]] && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out" "$work/err" >&2 2>/dev/null || true; exit 1; }

printf '{"data":[]}' >"$work/config.json"
printf '{}' >"$work/stats.json"
mkfifo "$work/in"
"$SERVER" token demo@corvane.test corvane-demo "content=/v1/client/remote-config?platform=desktop,$work/config.json" \
  "content=/v1/stats,$work/stats.json" <"$work/in" >"$work/out" 2>"$work/err" &
server_pid=$!
exec {input}>"$work/in"
for _ in $(seq 100); do grep -q '^ca ' "$work/out" && break; sleep 0.05; done
port=$(sed -n 's/^port //p' "$work/out")
ca=$(sed -n 's/^ca //p' "$work/out")
[[ -n $port && -n $ca ]] || fail "the stand-in did not start"

get() { curl -sS --cacert "$ca" -o "$work/body" -w '%{http_code}' "https://localhost:$port$1"; }
[[ $(get '/v1/client/remote-config?platform=desktop') == 200 ]] || fail "remote configuration not served"
[[ $(cat "$work/body") == '{"data":[]}' ]] || fail "remote configuration body: $(cat "$work/body")"
[[ $(get '/v1/client/remote-config?platform=other&x=1') == 200 ]] || fail "another query not served"
[[ $(get '/v1/stats') == 200 && $(cat "$work/body") == '{}' ]] || fail "statistics not served"
[[ $(get '/v1/client/messages') == 404 ]] || fail "an unknown path was answered"

rc=0
"$SERVER" token demo@corvane.test corvane-demo "content=/v1/stats,$work/missing.json" </dev/null >/dev/null 2>"$work/err2" || rc=$?
[[ $rc == 2 ]] || fail "an unreadable file gave exit code $rc"
grep -q "cannot read $work/missing.json" "$work/err2" || fail "no message for the unreadable file: $(cat "$work/err2")"
echo "ok"
