#!/usr/bin/env bash
# Compares, in one run on loopback, the UDP echo round trip (p50/p99) and the
# TCP bulk echo throughput of five paths with the same number of processes
# and hops (client-side process, server-side process, echo server):
#
#   direct       probe -> echo
#   tunnel-1/2   probe -> corvane-tunnel-bench forward (the library, 1 or 2
#                bridge sockets per flow) -> relay stand-in -> echo
#   shadowsocks  probe -> ss-tunnel -> ss-server -> echo
#   socat        probe -> socat -> socat -> echo
#
# Each figure is also printed as a ratio to the direct path, with the CPU
# time the client-side process spent per MB of bulk data, and the heap
# allocations per packet the forwarder made once its flows were past their
# start. For the bulk run it also prints the CPU each process of the path
# used (client side, server side, echo server) in percent of one core over
# the run's wall time, and names the bottleneck: a process at 90 % or more
# limits the path, whichever side it is on; below that none is saturated
# (the machine's load or the flow control limits) and the busiest is named.
#
# Goal: each tunnel path carries at least shadowsocks' bulk MB/s (a peer
# that encrypts every byte); each says PASS or MISS. tunnel-2 sends every
# packet over both sockets and the relay answers over both, so it moves
# twice the bytes between client and relay.
#
# usage: bench/tunnel/run_tunnel_bench.sh [build-dir]   (MIB=64 RTTS=2000)
# Allocations are counted over the second half of each flow's bytes (both
# directions), once the packets in flight have reached their working set.
set -euo pipefail

build=${1:-build}
bench=$build/bench/tunnel/corvane-tunnel-bench
relay=$build/tests/standins/relay/corvane-relay-standin
mib=${MIB:-64}
rtts=${RTTS:-2000}
cipher=chacha20-ietf-poly1305
for tool in "$bench" "$relay" ss-server ss-tunnel socat; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done

source "$(dirname "$0")/../bench_common.sh"


# Starts a process in the background with its output in $tmp/$1.
start() {
  local name=$1; shift
  "$@" >"$tmp/$name" 2>&1 &
  pids+=($!)
  last_pid=$!
}


wait_port() {  # port: a TCP listener, looked up without connecting to it
  for _ in $(seq 100); do
    [[ -n $(ss -ltnH "sport = :$1") ]] && return 0
    sleep 0.05
  done
  echo "nothing listens on $1" >&2; exit 1
}

# CPU time (utime + stime of the process and its reaped children) in ticks.
cpu_ticks() {
  awk '{ print $14 + $15 + $16 + $17 }' "/proc/$1/stat"
}

declare -A p50 p99 mbps cpu core_client core_server core_echo bottleneck
declare -a allocations steady
# Percent of one core a process used between two cpu_ticks readings over
# a wall time in nanoseconds.
core_share() {  # ticks-before ticks-after wall-ns
  awk -v t=$(($2 - $1)) -v hz="$(getconf CLK_TCK)" -v ns="$3" 'BEGIN { printf "%.0f", t / hz / (ns / 1e9) * 100 }'
}
measure() {  # name client-pid server-pid tcp-port udp-port
  local name=$1 pid=$2 server=$3 tcp=$4 udp=$5 out before after server_before server_after echo_before echo_after t0 t1
  out=$("$bench" rtt --port "$udp" --count "$rtts")
  p50[$name]=$(sed -n 's/.*p50_us=\([0-9.]*\).*/\1/p' <<<"$out")
  p99[$name]=$(sed -n 's/.*p99_us=\([0-9.]*\).*/\1/p' <<<"$out")
  [[ $pid == - ]] || before=$(cpu_ticks "$pid")
  [[ $server == - ]] || server_before=$(cpu_ticks "$server")
  echo_before=$(cpu_ticks "$echo_pid")
  t0=$(date +%s%N)
  out=$("$bench" bulk --port "$tcp" --mib "$mib")
  t1=$(date +%s%N)
  mbps[$name]=$(sed -n 's/.*mb_per_s=\([0-9.]*\).*/\1/p' <<<"$out")
  grep -q complete=1 <<<"$out" || { echo "$name: bulk transfer incomplete: $out" >&2; exit 1; }
  sleep 0.2  # forked socat children are reaped, their time counted
  echo_after=$(cpu_ticks "$echo_pid")
  core_echo[$name]=$(core_share "$echo_before" "$echo_after" $((t1 - t0)))
  if [[ $pid == - ]]; then
    cpu[$name]=- core_client[$name]=-
  else
    after=$(cpu_ticks "$pid")
    cpu[$name]=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v m="$mib" \
      'BEGIN { printf "%.2f", t / hz * 1000 / (m * 1.048576) }')
    core_client[$name]=$(core_share "$before" "$after" $((t1 - t0)))
  fi
  if [[ $server == - ]]; then
    core_server[$name]=-
  else
    server_after=$(cpu_ticks "$server")
    core_server[$name]=$(core_share "$server_before" "$server_after" $((t1 - t0)))
  fi
  bottleneck[$name]=$(awk -v c="${core_client[$name]}" -v s="${core_server[$name]}" -v e="${core_echo[$name]}" 'BEGIN {
    best = "echo"; top = e + 0
    if (c != "-" && c + 0 > top) { best = "client"; top = c + 0 }
    if (s != "-" && s + 0 > top) { best = "server"; top = s + 0 }
    if (top >= 90) printf "%s (saturated)", best; else printf "none saturated (busiest: %s)", best }')
}

start echo "$bench" echo
echo_pid=$last_pid
wait_for "$tmp/echo" "echo port="
echo_port=$(sed -n 's/echo port=\([0-9]*\)/\1/p' "$tmp/echo")

# direct
measure direct - - "$echo_port" "$echo_port"

# the tunnel: relay stand-in with two bridges
start relay "$relay" --bridges 2 --no-ipv6
relay_pid=$last_pid
wait_for "$tmp/relay" "^ready"
bridges=$(sed -n 's/^bridge id=[0-9]* .*tcp=\([0-9]*\) udp=\([0-9]*\).*/\1:\2/p' "$tmp/relay" | paste -sd,)
for sockets in 1 2; do
  port=$(free_port)
  start "forward$sockets" "$bench" forward --bridges "$bridges" --sockets "$sockets" --warm-up-mib "$mib" \
    --dest-tcp "$echo_port" --dest-udp "$echo_port" --listen-tcp "$port" --listen-udp "$port"
  forwarder=$last_pid
  wait_for "$tmp/forward$sockets" "^forward tcp="
  measure "tunnel-$sockets" "$forwarder" "$relay_pid" "$port" "$port"
  kill -TERM "$forwarder"
  wait "$forwarder" || true
  allocations[$sockets]=$(sed -n 's/.*per_packet=\([0-9.]*\).*/\1/p' "$tmp/forward$sockets")
  steady[$sockets]=$(sed -n 's/^steady packets=\([0-9]*\).*/\1/p' "$tmp/forward$sockets")
done

# shadowsocks-libev
ss_port=$(free_port)
ss_local=$(free_port)
start ss-server ss-server -s 127.0.0.1 -p "$ss_port" -k corvane-bench -m "$cipher" -u
ss_server=$last_pid
start ss-tunnel ss-tunnel -s 127.0.0.1 -p "$ss_port" -b 127.0.0.1 -l "$ss_local" -k corvane-bench -m "$cipher" \
  -u -L "127.0.0.1:$echo_port"
ss_client=$last_pid
wait_port "$ss_port"
wait_port "$ss_local"
measure shadowsocks "$ss_client" "$ss_server" "$ss_local" "$ss_local"

# socat: a TCP chain and a UDP chain of two processes each. The TCP side
# forks a child per connection (reaped, so its CPU time counts); the UDP side
# serves the probe's one peer without forking, since a forked UDP child never
# ends.
socat_mid=$(free_port)
socat_front=$(free_port)
start socat-tcp-server socat "TCP-LISTEN:$socat_mid,bind=127.0.0.1,reuseaddr,fork" "TCP:127.0.0.1:$echo_port,nodelay"
socat_server=$last_pid
start socat-tcp-client socat "TCP-LISTEN:$socat_front,bind=127.0.0.1,reuseaddr,fork" "TCP:127.0.0.1:$socat_mid,nodelay"
socat_client=$last_pid
start socat-udp-server socat "UDP-LISTEN:$socat_mid,bind=127.0.0.1,reuseaddr" "UDP:127.0.0.1:$echo_port"
start socat-udp-client socat "UDP-LISTEN:$socat_front,bind=127.0.0.1,reuseaddr" "UDP:127.0.0.1:$socat_mid"
wait_port "$socat_front"
measure socat "$socat_client" "$socat_server" "$socat_front" "$socat_front"

printf '\n%-12s %10s %10s %10s %9s %9s %9s %12s\n' path p50_us p99_us MB/s p50/dir p99/dir MB/s/dir cpu_ms/MB
for name in direct tunnel-1 tunnel-2 shadowsocks socat; do
  awk -v n="$name" -v a="${p50[$name]}" -v b="${p99[$name]}" -v c="${mbps[$name]}" -v cpu="${cpu[$name]}" \
      -v da="${p50[direct]}" -v db="${p99[direct]}" -v dc="${mbps[direct]}" \
      'BEGIN { printf "%-12s %10.1f %10.1f %10.1f %9.2f %9.2f %9.2f %12s\n", n, a, b, c, a / da, b / db, c / dc, cpu }'
done
printf '\nCPU during the bulk run, %% of one core (client side, server side, echo server)\n'
printf '%-12s %8s %8s %8s  %s\n' path client server echo bottleneck
for name in direct tunnel-1 tunnel-2 shadowsocks socat; do
  printf '%-12s %8s %8s %8s  %s\n' "$name" "${core_client[$name]}" "${core_server[$name]}" "${core_echo[$name]}" \
    "${bottleneck[$name]}"
done
printf '\nforwarder heap allocations per packet in the steady state: 1 socket %s (%s packets), 2 sockets %s (%s packets)\n' \
  "${allocations[1]}" "${steady[1]}" "${allocations[2]}" "${steady[2]}"
for name in tunnel-1 tunnel-2; do
  awk -v n="$name" -v t="${mbps[$name]}" -v s="${mbps[shadowsocks]}" 'BEGIN {
    printf "goal: %s bulk MB/s >= shadowsocks (%.1f vs %.1f, %.2fx)%s: %s\n", n, t, s, t / s,
      (n == "tunnel-2" ? ", every byte over both sockets" : ""), (t >= s ? "PASS" : "MISS") }'
done
