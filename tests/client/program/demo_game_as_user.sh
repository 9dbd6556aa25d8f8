#!/usr/bin/env bash
# The demo's game test as a newcomer on Debian runs it: a normal user (not
# root, so in a user namespace of its own) with exactly the PATH of a login
# shell, which has no /usr/sbin, where ip, iptables and ip6tables are. It
# must carry the game: a skip is a failure here, as root has just seen that
# the machine gives that user a namespace.
#
#   demo_game_as_user.sh <demo game test binary> <source folder>
#
# Run as root (to become the user); skipped (status 77) otherwise.
# CORVANE_TEST_USER names the user (default nobody).
set -euo pipefail
binary=$1
source_dir=$2
user=${CORVANE_TEST_USER:-nobody}
# ENV_PATH of Debian 12's /etc/login.defs.
login_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

if ((EUID != 0)); then
  echo "SKIPPED: becoming another user needs root"
  exit 77
fi
if ! uid=$(id -u "$user" 2>/dev/null) || ((uid == 0)); then
  echo "SKIPPED: no user $user other than root on this machine"
  exit 77
fi
gid=$(id -g "$user")
as_user() { setpriv --reuid="$uid" --regid="$gid" --init-groups "$@"; }

if ! refusal=$(as_user unshare -Urn true 2>&1); then
  echo "SKIPPED: this machine gives $user no user namespace (unshare -Urn: $refusal)"
  exit 77
fi
# The test reads its programs and the demo's files where they were built.
readable() {
  as_user test -r "$binary" && as_user test -r "$source_dir/scripts/demo-accounts.txt"
}
# Opens the way to `path` for the user in this mount namespace: each folder
# on it that is closed to others (a root's home holding the clone, say) is
# covered by an open one that holds only the next step, the real one
# mounted there again.
open_way() {
  local path=$1 folder=/ step stage
  local -a steps
  IFS=/ read -ra steps <<<"${path#/}"
  for step in "${steps[@]}"; do
    [[ -n $step ]] || continue
    if ! as_user test -x "$folder"; then
      stage=$(mktemp -d)
      mount --bind "${folder%/}/$step" "$stage"
      mount -t tmpfs -o mode=755 corvane-open "$folder"
      mkdir "${folder%/}/$step"
      mount --bind "$stage" "${folder%/}/$step"
    fi
    folder=${folder%/}/$step
  done
}
if ! readable; then
  if [[ ${CORVANE_AS_USER_OPENED:-} != 1 ]]; then
    CORVANE_AS_USER_OPENED=1 exec unshare -m --propagation private "$0" "$@"
  fi
  open_way "$(dirname "$binary")"
  open_way "$source_dir"
  if ! readable; then
    echo "FAIL: $user cannot read $binary or the demo's accounts, even with the folders above them opened"
    exit 1
  fi
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
chown -R "$uid:$gid" "$home"
chmod 700 "$home"

# A sanitizer run's options (suppressions above all) go along.
sanitizer_options=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS; do
  if [[ -n ${!name:-} ]]; then sanitizer_options+=("$name=${!name}"); fi
done
status=0
as_user env -i -C "$home" HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/sh PATH="$login_path" \
  XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "${sanitizer_options[@]}" "$binary" >"$home/output" 2>&1 || status=$?
cat "$home/output"
if ((status == 77)) || grep -q '^SKIP   :' "$home/output"; then
  echo "FAIL: the demo's game test skipped as $user with a login PATH"
  exit 1
fi
exit "$status"
