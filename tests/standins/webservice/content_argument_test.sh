#!/usr/bin/env bash
# The stand-in program answers the paths given as content=<path>,<file> with
# the file's bytes, whatever the query, its own address in place of
# "{standin}", and every file of pictures=<folder> under /pictures/; other
# paths stay unknown; a file or folder it cannot read is refused at start.
# The catalogue's apps name the icons of that folder with their MD5 (the
# input line "icons" lists them). Needs SERVER (the program).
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
printf '{"picture": "{standin}/pictures/news/a.png", "again": "{standin}"}' >"$work/stats.json"
mkdir -p "$work/pictures/news"
printf 'PNG-A' >"$work/pictures/news/a.png"
printf 'PNG-B' >"$work/pictures/b.png"
mkfifo "$work/in"
"$SERVER" token demo@corvane.test corvane-demo "content=/v1/client/remote-config?platform=desktop,$work/config.json" \
  "content=/v1/stats,$work/stats.json" "pictures=$work/pictures" <"$work/in" >"$work/out" 2>"$work/err" &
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
self="https://localhost:$port"
[[ $(get '/v1/stats') == 200 ]] || fail "statistics not served"
[[ $(cat "$work/body") == "{\"picture\": \"$self/pictures/news/a.png\", \"again\": \"$self\"}" ]] ||
  fail "the stand-in's own address not filled in: $(cat "$work/body")"
[[ $(get '/pictures/news/a.png') == 200 && $(cat "$work/body") == PNG-A ]] || fail "a picture in a subfolder not served"
[[ $(get '/pictures/b.png') == 200 && $(cat "$work/body") == PNG-B ]] || fail "a picture not served"
[[ $(get '/pictures/c.png') == 404 ]] || fail "a picture that is not there was answered"
[[ $(get '/v1/client/messages') == 404 ]] || fail "an unknown path was answered"
echo icons >&"$input"
for _ in $(seq 100); do grep -q '^ok$' "$work/out" && break; sleep 0.05; done
grep -q '^ok$' "$work/out" || fail "no answer to icons"
! grep -q '^icon ' "$work/out" || fail "an app got an icon without icon files: $(grep '^icon ' "$work/out")"
exec {input}>&-
wait "$server_pid" || fail "the stand-in ended with $?"
server_pid=

# With icons among the pictures, the full catalogue's apps name theirs with
# the MD5 of the bytes served; an app without a file, and a file that names
# no app, give none.
mkdir -p "$work/pictures/icons"
printf 'ICON-ONE' >"$work/pictures/icons/app-1.png"
head -c 5000 /dev/urandom >"$work/pictures/icons/app-3.png"
printf 'X' >"$work/pictures/icons/app-x.png"
printf 'X' >"$work/pictures/icons/app-2.jpg"
rm -f "$work/in" && mkfifo "$work/in"
"$SERVER" token demo@corvane.test corvane-demo catalogue=full "pictures=$work/pictures" \
  <"$work/in" >"$work/out" 2>"$work/err" &
server_pid=$!
exec {input}>"$work/in"
for _ in $(seq 100); do grep -q '^ca ' "$work/out" && break; sleep 0.05; done
port=$(sed -n 's/^port //p' "$work/out")
ca=$(sed -n 's/^ca //p' "$work/out")
[[ -n $port && -n $ca ]] || fail "the stand-in with icons did not start"
echo icons >&"$input"
for _ in $(seq 100); do grep -q '^ok$' "$work/out" && break; sleep 0.05; done
self="https://localhost:$port"
expected="icon 1 $self/pictures/icons/app-1.png $(md5sum <"$work/pictures/icons/app-1.png" | cut -d' ' -f1)
icon 3 $self/pictures/icons/app-3.png $(md5sum <"$work/pictures/icons/app-3.png" | cut -d' ' -f1)"
[[ $(grep '^icon ' "$work/out") == "$expected" ]] ||
  fail "the catalogue's icons: $(grep '^icon ' "$work/out"), expected $expected"
while read -r _ app url md5; do
  code=$(curl -sS --cacert "$ca" -o "$work/icon" -w '%{http_code}' "$url")
  [[ $code == 200 && $(md5sum <"$work/icon" | cut -d' ' -f1) == "$md5" ]] ||
    fail "app $app's icon is not served as listed ($code)"
done < <(grep '^icon ' "$work/out")
exec {input}>&-
wait "$server_pid" || fail "the stand-in with icons ended with $?"
server_pid=

rc=0
"$SERVER" token demo@corvane.test corvane-demo "content=/v1/stats,$work/missing.json" </dev/null >/dev/null 2>"$work/err2" || rc=$?
[[ $rc == 2 ]] || fail "an unreadable file gave exit code $rc"
grep -q "cannot read $work/missing.json" "$work/err2" || fail "no message for the unreadable file: $(cat "$work/err2")"
rc=0
"$SERVER" token demo@corvane.test corvane-demo "pictures=$work/none" </dev/null >/dev/null 2>"$work/err3" || rc=$?
[[ $rc == 2 ]] || fail "a missing picture folder gave exit code $rc"
grep -q "not a folder: $work/none" "$work/err3" || fail "no message for the missing folder: $(cat "$work/err3")"
echo "ok"
