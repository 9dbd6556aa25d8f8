#!/usr/bin/env bash
# The local server's loopback benchmark in one run: starts the relay
# stand-in with its echo servers and the landed tunnel forwarder in front
# of the same relay, and shadowsocks' ss-server and ss-tunnel towards the
# same UDP echo (the one-in-flight round trip's yardstick, when installed),
# then corvane-localserver-bench against every road, the roads taking turns.
#
#   bench/localserver/run_localserver_bench.sh [build-dir]   (MIB=256 DATAGRAMS=20000 ROUNDS=5 PROBES=2000)
set -euo pipefail

build=${1:-build}
bench=$build/bench/localserver/corvane-localserver-bench
forwarder=$build/bench/tunnel/corvane-tunnel-bench
relay=$build/tests/standins/relay/corvane-relay-standin
for tool in "$bench" "$forwarder" "$relay"; do
  [[ -x $tool ]] || { echo "missing: $tool (build it first)" >&2; exit 2; }
done

source "$(dirname "$0")/../bench_common.sh"

field() {  # line key
  sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" <<<"$1"
}

"$relay" --bridges 1 --echo >"$tmp/relay" 2>&1 &
pids+=($!)
relay_pid=$!
wait_for "$tmp/relay" '^ready'
bridge=$(grep '^bridge ' "$tmp/relay" | head -1)
echo_line=$(grep '^echo ' "$tmp/relay")
tcp=$(field "$bridge" tcp); udp=$(field "$bridge" udp); ipv4=$(field "$bridge" ipv4); id=$(field "$bridge" id)
echo_tcp=$(field "$echo_line" tcp4); echo_udp=$(field "$echo_line" udp4)

listen_tcp=$(free_port); listen_udp=$(free_port)
"$forwarder" forward --bridges "$tcp:$udp" --sockets 1 --dest-tcp "$echo_tcp" --dest-udp "$echo_udp" \
  --listen-tcp "$listen_tcp" --listen-udp "$listen_udp" >"$tmp/forward" 2>&1 &
pids+=($!)
forwarder_pid=$!
wait_for "$tmp/forward" "^forward tcp="

ss_args=()
if command -v ss-server >/dev/null && command -v ss-tunnel >/dev/null; then
  cipher=chacha20-ietf-poly1305
  ss_port=$(free_port); ss_local=$(free_port)
  ss-server -s 127.0.0.1 -p "$ss_port" -k corvane-bench -m "$cipher" -u >"$tmp/ss-server" 2>&1 &
  pids+=($!)
  ss-tunnel -s 127.0.0.1 -p "$ss_port" -b 127.0.0.1 -l "$ss_local" -k corvane-bench -m "$cipher" \
    -u -L "127.0.0.1:$echo_udp" >"$tmp/ss-tunnel" 2>&1 &
  pids+=($!)
  for port in "$ss_port" "$ss_local"; do
    for _ in $(seq 100); do [[ -n $(ss -ltnH "sport = :$port") ]] && break; sleep 0.05; done
  done
  ss_args=(--ss-udp "$ss_local")
else
  echo "shadowsocks-libev is not installed: the round trip is not judged beside ss-tunnel" >&2
fi

echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" --bridge "bridge=$id,$ipv4,$tcp,$udp" --echo-tcp "$echo_tcp" --echo-udp "$echo_udp" \
  --forward-tcp "$listen_tcp" --forward-udp "$listen_udp" --relay-pid "$relay_pid" --forwarder-pid "$forwarder_pid" --mib "${MIB:-256}" --datagrams "${DATAGRAMS:-20000}" \
  --rounds "${ROUNDS:-5}" --probes "${PROBES:-2000}" "${ss_args[@]}"
