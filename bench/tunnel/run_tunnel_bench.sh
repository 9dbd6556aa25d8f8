#!/usr/bin/env bash
# Compares, in one run on loopback, the UDP echo round trip (p50/p99) and the
# TCP bulk echo throughput of five paths with the same number of processes
# and hops (client-side process, server-side process, echo server):
#
#   direct       probe -> echo
#   tunnel-1/2   probe -> corvane-tunnel-bench forward (the library, 1 or 2
#                bridge sockets per flow) -> relay stand-in -> echo
#   tunnel-1+1   the same with a TCP and a UDP bridge socket per TCP flow, as
#                a game's TCP connection with both kinds of route has (its
#                packets fit a datagram that needs no IP fragments)
#   shadowsocks  probe -> ss-tunnel -> ss-server -> echo
#   socat        probe -> socat -> socat -> echo
#
# Every path is set up once and measured in each of ROUNDS rounds, the paths
# taking turns (each round starts one path later), so that a change of the
# machine's load between rounds falls on all of them; the figures and the
# goals are the medians over the rounds (ratios: the median of each round's
# ratio). Each figure is also printed as a ratio to the direct path, with the
# CPU time the client-side process spent per MB of bulk data, and the heap
# allocations per packet the forwarder made once its flows were past their
# start. For the bulk run it also prints the CPU each process of the path
# used (client side, server side, echo server) in percent of one core over
# the run's wall time, and names the bottleneck: a process at 90 % or more
# limits the path, whichever side it is on; below that none is saturated
# (the machine's load or the flow control limits) and the busiest is named.
# For the two tunnels and ss-tunnel, the client-side process's system calls
# per MiB of the bulk echo (counted by `perf stat` on the raw_syscalls
# tracepoint while the bulk runs) and its resident memory once the bulk
# echo's connection has ended.
#
# Then a second set of ROUNDS rounds against a second relay stand-in that
# delays every message it sends by DELAY_MS (20): a round trip to the relay
# as a real route has, where the flow control's window, not the CPU, sets
# the speed. Only the tunnels (tunnel-1, tunnel-2, tunnel-1+1) take part,
# in turns as above, each with the bulk echo of DELAY_MIB (by default MIB,
# the first rounds' size: at 20 ms the slowest of them takes seconds, not
# minutes), with the client's and the relay's CPU; the added round trip is
# shown once as tunnel-1's UDP echo (p50, p99).
#
# Then a third set of ROUNDS rounds, tunnel-1 and tunnel-1+1 in turns, against
# a third relay stand-in with the same round trip that loses LOSS (0.05) of
# the messages of a session over its UDP sockets each way (--drop-udp; its
# TCP sockets lose nothing): a mixed route whose UDP path is lossy while its
# TCP path works.
#
# Then a fourth set of ROUNDS rounds, tunnel-1 and tunnel-1+1 in turns,
# against a relay stand-in with the same round trip that sends its
# confirmations of the client's data packets CONFIRM_DELAY_MS (20) later
# again (--confirm-delay-ms): a relay that confirms late, so that each
# client's window stays full and its sockets wait on confirmations
# (LATE_MIB, by default DELAY_MIB).
#
# Goals, each PASS or MISS: tunnel-1 at least 1.5 x and tunnel-2 at least
# 1.0 x shadowsocks' bulk MB/s (a peer that encrypts every byte); each
# tunnel's system calls per MiB at most ss-tunnel's; each forwarder's
# private memory (the resident pages no other process shares) after the
# bulk echo at most 2 x ss-tunnel's, its resident memory, shared library
# pages included, a figure; tunnel-1+1's client CPU per MB at most
# 3 x tunnel-1's in the first rounds (no added round trip: each byte goes
# twice and is confirmed twice, and both processes are CPU-bound, so its
# MB/s beside tunnel-1 is a figure); tunnel-1+1 at least 0.8 x tunnel-1's
# bulk MB/s with the round trip, and with the round trip and the loss;
# against the relay that confirms late, tunnel-1+1 at least 0.8 x tunnel-1's
# bulk MB/s and at most 3 x its client CPU per MB. A goal that could not be
# measured reads "not measured" and MISS.
# tunnel-2 sends every packet over both sockets and the relay answers over
# both, so it moves twice the bytes between client and relay, and so does
# tunnel-1+1, whose MB/s beside shadowsocks is a figure without a goal.
#
# Where perf is missing or may not attach (kernel.perf_event_paranoid 2 for a
# user without CAP_PERFMON), the system calls are not counted and their
# goals say MISS; everything else is measured as usual.
#
# usage: bench/tunnel/run_tunnel_bench.sh [build-dir]
#   (MIB=64 RTTS=2000 ROUNDS=5; the rounds with the round trip: DELAY_MS=20
#   DELAY_MIB=MIB; the lossy rounds: LOSS=0.05 LOSS_MIB=DELAY_MIB; the late
#   confirmations: CONFIRM_DELAY_MS=20 LATE_MIB=DELAY_MIB; RELAY: the relay
#   stand-in, by default the build's, so that turns between builds can
#   measure their clients against one relay)
# Allocations are counted over the second half of each flow's bytes (both
# directions), once the packets in flight have reached their working set.
set -euo pipefail

build=${1:-build}
bench=$build/bench/tunnel/corvane-tunnel-bench
relay=${RELAY:-$build/tests/standins/relay/corvane-relay-standin}
mib=${MIB:-64}
rtts=${RTTS:-2000}
rounds=${ROUNDS:-5}
delay_ms=${DELAY_MS:-20}
delay_mib=${DELAY_MIB:-$mib}
loss=${LOSS:-0.05}
loss_mib=${LOSS_MIB:-$delay_mib}
confirm_delay_ms=${CONFIRM_DELAY_MS:-20}
late_mib=${LATE_MIB:-$delay_mib}
cipher=chacha20-ietf-poly1305
for tool in "$bench" "$relay" ss-server ss-tunnel socat; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build, or scripts/bootstrap)" >&2; exit 2; }
done

source "$(dirname "$0")/../bench_common.sh"
source "$(dirname "$0")/goal_lines.sh"
# perf (Debian's linux-perf) counts the system calls: installed here when
# missing, as the bootstrap installs packages. Where that fails the system
# calls are not counted and their goals say MISS.
command -v perf >/dev/null || "$(dirname "$0")/../../scripts/install-packages" linux-perf >&2 || true
command -v perf >/dev/null || echo "perf not found: system calls are not counted" >&2
# perf may be there and still not attach to another process (the tracepoint
# needs kernel.perf_event_paranoid -1 or CAP_PERFMON): tried once on a
# process of ours, so that the rounds do not start a perf that ends at once.
counting=
if command -v perf >/dev/null; then
  sleep 5 &
  probe=$!
  if perf stat -e raw_syscalls:sys_enter -x, -o /dev/null -p "$probe" -- sleep 0.1 2>"$tmp/perf-probe"; then
    counting=1
  else
    echo "perf cannot count system calls here: $(head -1 "$tmp/perf-probe"); their goals say MISS" >&2
  fi
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
fi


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

declare -A p50 p99 mbps cpu core_client core_server core_echo bottleneck calls rss anon private
declare -a allocations steady
# Percent of one core a process used between two cpu_ticks readings over
# a wall time in nanoseconds.
core_share() {  # ticks-before ticks-after wall-ns
  awk -v t=$(($2 - $1)) -v hz="$(getconf CLK_TCK)" -v ns="$3" 'BEGIN { printf "%.0f", t / hz / (ns / 1e9) * 100 }'
}
# Resident memory of a process in KiB: all of it, or its anonymous part
# (the heap and stacks, without the pages of the program and its libraries).
resident_kib() {  # pid [RssAnon]
  awk -v f="${2:-VmRSS}:" '$1 == f { print $2 }' "/proc/$1/status"
}
# The resident pages no other process shares, in KiB: what the process costs
# the machine, without the library pages that every program linking them
# maps from the same page cache.
private_kib() {  # pid
  awk '$1 == "Private_Clean:" || $1 == "Private_Dirty:" { s += $2 } END { print s }' "/proc/$1/smaps_rollup" \
    2>/dev/null || true
}
# Paths whose client side's system calls and resident memory are judged.
counted() {
  [[ $1 == tunnel-1 || $1 == tunnel-2 || $1 == shadowsocks ]]
}
measure() {  # name round client-pid server-pid tcp-port udp-port
  local name=$1 round=$2 pid=$3 server=$4 tcp=$5 udp=$6 key="$1:$2" out before after server_before server_after
  local echo_before echo_after t0 t1 perf_pid=
  out=$("$bench" rtt --port "$udp" --count "$rtts" --bind "${rtt_source[$name]}")
  p50[$key]=$(sed -n 's/.*p50_us=\([0-9.]*\).*/\1/p' <<<"$out")
  p99[$key]=$(sed -n 's/.*p99_us=\([0-9.]*\).*/\1/p' <<<"$out")
  counted "$name" && calls[$key]=nan  # unless perf counts them
  if counted "$name" && [[ -n $counting ]]; then
    perf stat -e raw_syscalls:sys_enter -x, -o "$tmp/perf-$key" -p "$pid" 2>/dev/null &
    perf_pid=$!
    sleep 0.3  # attached before the first byte
  fi
  [[ $pid == - ]] || before=$(cpu_ticks "$pid")
  [[ $server == - ]] || server_before=$(cpu_ticks "$server")
  echo_before=$(cpu_ticks "$echo_pid")
  t0=$(date +%s%N)
  out=$("$bench" bulk --port "$tcp" --mib "$mib")
  t1=$(date +%s%N)
  mbps[$key]=$(sed -n 's/.*mb_per_s=\([0-9.]*\).*/\1/p' <<<"$out")
  grep -q complete=1 <<<"$out" || { echo "$name: bulk transfer incomplete: $out" >&2; exit 1; }
  if [[ -n $perf_pid ]]; then
    # A perf that could not attach has ended already.
    kill -INT "$perf_pid" 2>/dev/null || true
    wait "$perf_pid" || true
    calls[$key]=$(awk -F, -v m="$mib" '$3 ~ /raw_syscalls:sys_enter/ && $1 ~ /^[0-9]+$/ { printf "%.0f", $1 / m }' \
      "$tmp/perf-$key" 2>/dev/null || true)
    [[ -n ${calls[$key]} ]] || calls[$key]=nan
  fi
  sleep 0.2  # forked socat children are reaped, their time counted
  echo_after=$(cpu_ticks "$echo_pid")
  core_echo[$key]=$(core_share "$echo_before" "$echo_after" $((t1 - t0)))
  if [[ $pid == - ]]; then
    cpu[$key]=- core_client[$key]=-
  else
    after=$(cpu_ticks "$pid")
    cpu[$key]=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v m="$mib" \
      'BEGIN { printf "%.2f", t / hz * 1000 / (m * 1.048576) }')
    core_client[$key]=$(core_share "$before" "$after" $((t1 - t0)))
  fi
  if [[ $server == - ]]; then
    core_server[$key]=-
  else
    server_after=$(cpu_ticks "$server")
    core_server[$key]=$(core_share "$server_before" "$server_after" $((t1 - t0)))
  fi
  if counted "$name"; then
    sleep 1.2  # the connection has ended and the pool's registry has let it go
    rss[$key]=$(resident_kib "$pid")
    anon[$key]=$(resident_kib "$pid" RssAnon)
    private[$key]=$(private_kib "$pid")
  fi
  bottleneck[$key]=$(awk -v c="${core_client[$key]}" -v s="${core_server[$key]}" -v e="${core_echo[$key]}" 'BEGIN {
    best = "echo"; top = e + 0
    if (c != "-" && c + 0 > top) { best = "client"; top = c + 0 }
    if (s != "-" && s + 0 > top) { best = "server"; top = s + 0 }
    if (top >= 90) printf "%s (saturated)", best; else printf "none saturated (busiest: %s)", best }')
}

# The figures of one path over the rounds: figure-array name.
over_rounds() {
  local -n figures=$1
  local r
  for ((r = 1; r <= rounds; r++)); do printf '%s\n' "${figures[$2:$r]:-}"; done
}
# Each round's ratio a/b of two paths' figures.
ratios() {  # figure-array a b
  local -n figures=$1
  local r
  for ((r = 1; r <= rounds; r++)); do
    awk -v a="${figures[$2:$r]:-}" -v b="${figures[$3:$r]:-}" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.3f\n", a / b }'
  done
}

start echo "$bench" echo
echo_pid=$last_pid
wait_for "$tmp/echo" "echo port="
echo_port=$(sed -n 's/echo port=\([0-9]*\)/\1/p' "$tmp/echo")

# the tunnel: relay stand-in with two bridges
start relay "$relay" --bridges 2 --no-ipv6
relay_pid=$last_pid
wait_for "$tmp/relay" "^ready"
bridges=$(sed -n 's/^bridge id=[0-9]* .*tcp=\([0-9]*\) udp=\([0-9]*\).*/\1:\2/p' "$tmp/relay" | paste -sd,)
declare -A client server tcp_port udp_port
client[direct]=- server[direct]=- tcp_port[direct]=$echo_port udp_port[direct]=$echo_port
for sockets in 1 2; do
  port=$(free_port)
  start "forward$sockets" "$bench" forward --bridges "$bridges" --sockets "$sockets" --warm-up-mib "$mib" \
    --dest-tcp "$echo_port" --dest-udp "$echo_port" --listen-tcp "$port" --listen-udp "$port"
  forwarder[$sockets]=$last_pid
  wait_for "$tmp/forward$sockets" "^forward tcp="
  client[tunnel-$sockets]=$last_pid server[tunnel-$sockets]=$relay_pid
  tcp_port[tunnel-$sockets]=$port udp_port[tunnel-$sockets]=$port
done
port=$(free_port)
start forward1+1 "$bench" forward --bridges "$bridges" --sockets 1 --udp-routes 1 --warm-up-mib "$mib" \
  --dest-tcp "$echo_port" --dest-udp "$echo_port" --listen-tcp "$port" --listen-udp "$port"
mixed_forwarder=$last_pid
wait_for "$tmp/forward1+1" "^forward tcp="
client[tunnel-1+1]=$last_pid server[tunnel-1+1]=$relay_pid
tcp_port[tunnel-1+1]=$port udp_port[tunnel-1+1]=$port

# shadowsocks-libev
ss_port=$(free_port)
ss_local=$(free_port)
start ss-server ss-server -s 127.0.0.1 -p "$ss_port" -k corvane-bench -m "$cipher" -u
ss_server=$last_pid
# Debian gives ss-tunnel a file capability (cap_net_bind_service), which
# makes its process's memory maps unreadable to the user who started it; a
# copy has none and maps the same pages.
mkdir "$tmp/bin"
cp "$(command -v ss-tunnel)" "$tmp/bin/ss-tunnel"
start ss-tunnel "$tmp/bin/ss-tunnel" -s 127.0.0.1 -p "$ss_port" -b 127.0.0.1 -l "$ss_local" -k corvane-bench -m "$cipher" \
  -u -L "127.0.0.1:$echo_port"
ss_client=$last_pid
wait_port "$ss_port"
wait_port "$ss_local"
client[shadowsocks]=$ss_client server[shadowsocks]=$ss_server
tcp_port[shadowsocks]=$ss_local udp_port[shadowsocks]=$ss_local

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
client[socat]=$socat_client server[socat]=$socat_server
tcp_port[socat]=$socat_front udp_port[socat]=$socat_front

paths=(direct tunnel-1 tunnel-2 tunnel-1+1 shadowsocks socat)
declare -A rtt_source
for name in "${paths[@]}"; do rtt_source[$name]=$(free_port); done
for ((r = 1; r <= rounds; r++)); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  order=()
  for ((i = 0; i < ${#paths[@]}; i++)); do order+=("${paths[(i + r - 1) % ${#paths[@]}]}"); done
  for name in "${order[@]}"; do
    measure "$name" "$r" "${client[$name]}" "${server[$name]}" "${tcp_port[$name]}" "${udp_port[$name]}"
  done
  printf 'round %d (load %s, order %s): MB/s' "$r" "$load" "${order[*]}"
  for name in "${paths[@]}"; do printf ' %s=%s' "$name" "${mbps[$name:$r]}"; done
  printf '; syscalls/MiB'
  for name in tunnel-1 tunnel-2 shadowsocks; do printf ' %s=%s' "$name" "${calls[$name:$r]}"; done
  printf '; RSS KiB'
  for name in tunnel-1 tunnel-2 shadowsocks; do printf ' %s=%s' "$name" "${rss[$name:$r]}"; done
  printf ' (anonymous'
  for name in tunnel-1 tunnel-2 shadowsocks; do printf ' %s=%s' "$name" "${anon[$name:$r]}"; done
  printf ')'
  printf '\n'
done
kill -TERM "$mixed_forwarder"
wait "$mixed_forwarder" || true
for sockets in 1 2; do
  kill -TERM "${forwarder[$sockets]}"
  wait "${forwarder[$sockets]}" || true
  allocations[$sockets]=$(sed -n 's/.*per_packet=\([0-9.]*\).*/\1/p' "$tmp/forward$sockets")
  steady[$sockets]=$(sed -n 's/^steady packets=\([0-9]*\).*/\1/p' "$tmp/forward$sockets")
done

# Medians over the rounds.
declare -A m_p50 m_p99 m_mbps m_cpu m_client m_server m_echo m_calls m_rss m_anon m_private
for name in "${paths[@]}"; do
  m_p50[$name]=$(median $(over_rounds p50 "$name"))
  m_p99[$name]=$(median $(over_rounds p99 "$name"))
  m_mbps[$name]=$(median $(over_rounds mbps "$name"))
  m_cpu[$name]=$(median $(over_rounds cpu "$name"))
  m_client[$name]=$(median $(over_rounds core_client "$name"))
  m_server[$name]=$(median $(over_rounds core_server "$name"))
  m_echo[$name]=$(median $(over_rounds core_echo "$name"))
  m_calls[$name]=$(median $(over_rounds calls "$name"))
  m_rss[$name]=$(median $(over_rounds rss "$name"))
  m_anon[$name]=$(median $(over_rounds anon "$name"))
  m_private[$name]=$(median $(over_rounds private "$name"))
done

printf '\nmedians over %d rounds\n' "$rounds"
printf '%-12s %10s %10s %10s %9s %9s %9s %12s\n' path p50_us p99_us MB/s p50/dir p99/dir MB/s/dir cpu_ms/MB
for name in "${paths[@]}"; do
  awk -v n="$name" -v a="${m_p50[$name]}" -v b="${m_p99[$name]}" -v c="${m_mbps[$name]}" -v cpu="${m_cpu[$name]}" \
      -v da="${m_p50[direct]}" -v db="${m_p99[direct]}" -v dc="${m_mbps[direct]}" \
      'BEGIN { printf "%-12s %10.1f %10.1f %10.1f %9.2f %9.2f %9.2f %12s\n", n, a, b, c, a / da, b / db, c / dc, cpu }'
done
printf '\nCPU during the bulk run, %% of one core (client side, server side, echo server; medians)\n'
printf '%-12s %8s %8s %8s  %s\n' path client server echo bottleneck
for name in "${paths[@]}"; do
  verdict=$(awk -v c="${m_client[$name]}" -v s="${m_server[$name]}" -v e="${m_echo[$name]}" 'BEGIN {
    best = "echo"; top = e + 0
    if (c != "-" && c + 0 > top) { best = "client"; top = c + 0 }
    if (s != "-" && s + 0 > top) { best = "server"; top = s + 0 }
    if (top >= 90) printf "%s (saturated)", best; else printf "none saturated (busiest: %s)", best }')
  printf '%-12s %8s %8s %8s  %s\n' "$name" "${m_client[$name]}" "${m_server[$name]}" "${m_echo[$name]}" "$verdict"
done
printf '\nclient side during the bulk echo (medians): system calls per MiB; after it, resident KiB, its\n'
printf 'anonymous part and the pages no other process shares (private)\n'
printf '%-12s %12s %12s %12s %12s\n' path syscalls/MiB resident anonymous private
for name in tunnel-1 tunnel-2 shadowsocks; do
  printf '%-12s %12s %12s %12s %12s\n' "$name" "${m_calls[$name]}" "${m_rss[$name]}" "${m_anon[$name]}" \
    "${m_private[$name]}"
done
printf '\nforwarder heap allocations per packet in the steady state: 1 socket %s (%s packets), 2 sockets %s (%s packets)\n' \
  "${allocations[1]}" "${steady[1]}" "${allocations[2]}" "${steady[2]}"

# Goals, on the medians of each round's ratio.
goal "tunnel-1 bulk MB/s >= 1.5 x shadowsocks" "" at-least 1.5 $(ratios mbps tunnel-1 shadowsocks)
goal "tunnel-2 bulk MB/s >= 1.0 x shadowsocks, every byte over both sockets" "" at-least 1.0 \
  $(ratios mbps tunnel-2 shadowsocks)
for name in tunnel-1 tunnel-2; do
  goal "$name system calls per MiB <= ss-tunnel" "${m_calls[$name]} vs ${m_calls[shadowsocks]}, " at-most 1 \
    $(ratios calls "$name" shadowsocks)
done
# Memory is judged on the pages only this process holds: its resident figure
# also counts the pages of the shared libraries it maps (protobuf, libstdc++,
# libcrypto: about 7 MiB before its first byte, twice ss-tunnel's whole
# resident figure), which every program linking them shares.
for name in tunnel-1 tunnel-2; do
  goal "$name private memory after the bulk echo <= 2 x ss-tunnel" \
    "${m_private[$name]} vs ${m_private[shadowsocks]} KiB, " at-most 2 $(ratios private "$name" shadowsocks)
done
figure "tunnel-1+1 bulk MB/s, a TCP and a UDP socket per TCP flow" shadowsocks $(ratios mbps tunnel-1+1 shadowsocks)
for name in tunnel-1 tunnel-2; do
  figure "$name resident memory after the bulk echo, shared library pages included (${m_rss[$name]} vs ${m_rss[shadowsocks]} KiB)" \
    ss-tunnel $(ratios rss "$name" shadowsocks)
done

# The second to fourth sets of rounds: the tunnels to relay stand-ins that
# delay all they send by delay_ms, the third one losing a share of its UDP
# sockets' messages as well, the fourth confirming late. The first set's forwarders have stopped; its
# other processes stay, idle.
declare -A client_rt port_rt relay_rt
# A relay stand-in with the options given and a forwarder to it per flow
# ("name sockets udp-routes"), under the set's name.
start_set() {  # set relay-options flow...
  local set=$1 options=$2 flow bridges_set port name sockets routes
  shift 2
  start "relay-$set" "$relay" --bridges 2 --no-ipv6 $options
  relay_rt[$set]=$last_pid
  wait_for "$tmp/relay-$set" "^ready"
  bridges_set=$(sed -n 's/^bridge id=[0-9]* .*tcp=\([0-9]*\) udp=\([0-9]*\).*/\1:\2/p' "$tmp/relay-$set" | paste -sd,)
  for flow in "$@"; do
    read -r name sockets routes <<<"$flow"
    port=$(free_port)
    start "forward-$set-$name" "$bench" forward --bridges "$bridges_set" --sockets "$sockets" --udp-routes "$routes" \
      --warm-up-mib "$delay_mib" --dest-tcp "$echo_port" --dest-udp "$echo_port" --listen-tcp "$port" --listen-udp "$port"
    wait_for "$tmp/forward-$set-$name" "^forward tcp="
    client_rt[$set/$name]=$last_pid port_rt[$set/$name]=$port
  done
}

# Figures keyed set/name:round.
declare -A rt_mbps rt_client rt_server rt_cpu
measure_rt() {  # set name round mib
  local key="$1/$2:$3" pid=${client_rt[$1/$2]} server=${relay_rt[$1]} out before after server_before server_after t0 t1
  before=$(cpu_ticks "$pid")
  server_before=$(cpu_ticks "$server")
  t0=$(date +%s%N)
  out=$("$bench" bulk --port "${port_rt[$1/$2]}" --mib "$4")
  t1=$(date +%s%N)
  grep -q complete=1 <<<"$out" || { echo "$2 ($1): bulk transfer incomplete: $out" >&2; exit 1; }
  rt_mbps[$key]=$(sed -n 's/.*mb_per_s=\([0-9.]*\).*/\1/p' <<<"$out")
  after=$(cpu_ticks "$pid")
  server_after=$(cpu_ticks "$server")
  rt_client[$key]=$(core_share "$before" "$after" $((t1 - t0)))
  rt_server[$key]=$(core_share "$server_before" "$server_after" $((t1 - t0)))
  rt_cpu[$key]=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v m="$4" \
    'BEGIN { printf "%.2f", t / hz * 1000 / (m * 1.048576) }')
}

# ROUNDS rounds of a set, its paths taking turns, then its medians.
run_set() {  # set title mib path...
  local set=$1 title=$2 set_mib=$3 r i name order load
  shift 3
  local set_paths=("$@")
  for ((r = 1; r <= rounds; r++)); do
    load=$(cut -d' ' -f1 /proc/loadavg)
    order=()
    for ((i = 0; i < ${#set_paths[@]}; i++)); do order+=("${set_paths[(i + r - 1) % ${#set_paths[@]}]}"); done
    for name in "${order[@]}"; do measure_rt "$set" "$name" "$r" "$set_mib"; done
    printf 'round %d %s (load %s, order %s): MB/s' "$r" "$title" "$load" "${order[*]}"
    for name in "${set_paths[@]}"; do printf ' %s=%s' "$name" "${rt_mbps[$set/$name:$r]}"; done
    printf '\n'
  done
  printf '\nmedians over %d rounds %s\n' "$rounds" "$title"
  printf '%-12s %10s %10s %8s %8s %12s %10s\n' path MB/s /tunnel-1 client relay cpu_ms/MB /tunnel-1
  for name in "${set_paths[@]}"; do
    awk -v n="$name" -v m="$(median $(over_rounds rt_mbps "$set/$name"))" \
        -v r="$(median $(ratios rt_mbps "$set/$name" "$set/tunnel-1"))" \
        -v c="$(median $(over_rounds rt_client "$set/$name"))" -v s="$(median $(over_rounds rt_server "$set/$name"))" \
        -v u="$(median $(over_rounds rt_cpu "$set/$name"))" -v ur="$(median $(ratios rt_cpu "$set/$name" "$set/tunnel-1"))" \
        'BEGIN { printf "%-12s %10.1f %10.2f %8s %8s %12s %10.2f\n", n, m, r, c, s, u, ur }'
  done
  printf '(client, relay: %% of one core during the bulk echo; cpu_ms/MB: the client'"'"'s)\n\n'
}

start_set rt "--delay-ms $delay_ms" "tunnel-1 1 0" "tunnel-2 2 0" "tunnel-1+1 1 1"
out=$("$bench" rtt --port "${port_rt[rt/tunnel-1]}" --count 20 --bind "$(free_port)")
printf '\nwith a %d ms round trip to the relay (relay stand-in --delay-ms %d; UDP echo through tunnel-1: p50 %s us, p99 %s us), bulk echo of %d MiB\n' \
  "$delay_ms" "$delay_ms" "$(sed -n 's/.*p50_us=\([0-9.]*\).*/\1/p' <<<"$out")" \
  "$(sed -n 's/.*p99_us=\([0-9.]*\).*/\1/p' <<<"$out")" "$delay_mib"
run_set rt "with the $delay_ms ms round trip" "$delay_mib" tunnel-1 tunnel-2 tunnel-1+1

loss_percent=$(awk -v l="$loss" 'BEGIN { printf "%g", l * 100 }')
start_set loss "--delay-ms $delay_ms --drop-udp $loss" "tunnel-1 1 0" "tunnel-1+1 1 1"
printf 'with the %d ms round trip and %s %% of the UDP sockets'"'"' session messages lost each way (relay stand-in --drop-udp %s), bulk echo of %d MiB\n' \
  "$delay_ms" "$loss_percent" "$loss" "$loss_mib"
run_set loss "with the $delay_ms ms round trip and $loss_percent % UDP loss" "$loss_mib" tunnel-1 tunnel-1+1

start_set late "--delay-ms $delay_ms --confirm-delay-ms $confirm_delay_ms" "tunnel-1 1 0" "tunnel-1+1 1 1"
printf 'with the %d ms round trip and the confirmations of the client'"'"'s packets %d ms later again (relay stand-in --confirm-delay-ms %d), bulk echo of %d MiB\n' \
  "$delay_ms" "$confirm_delay_ms" "$confirm_delay_ms" "$late_mib"
run_set late "with the $delay_ms ms round trip and confirmations $confirm_delay_ms ms late" "$late_mib" tunnel-1 tunnel-1+1

# The route mix against TCP alone, on the medians of each round's ratio.
figure "tunnel-1+1 bulk MB/s, no added round trip" tunnel-1 $(ratios mbps tunnel-1+1 tunnel-1)
goal "tunnel-1+1 client CPU per MB <= 3 x tunnel-1" \
  "no added round trip; ${m_cpu[tunnel-1+1]} vs ${m_cpu[tunnel-1]} ms/MB, " at-most 3 $(ratios cpu tunnel-1+1 tunnel-1)
goal "tunnel-1+1 bulk MB/s >= 0.8 x tunnel-1 with the $delay_ms ms round trip to the relay" "" at-least 0.8 \
  $(ratios rt_mbps rt/tunnel-1+1 rt/tunnel-1)
goal "tunnel-1+1 bulk MB/s >= 0.8 x tunnel-1 with the $delay_ms ms round trip and $loss_percent % of relay UDP lost each way" \
  "" at-least 0.8 $(ratios rt_mbps loss/tunnel-1+1 loss/tunnel-1)
late="with the $delay_ms ms round trip and confirmations $confirm_delay_ms ms late"
goal "tunnel-1+1 bulk MB/s >= 0.8 x tunnel-1 $late" "" at-least 0.8 $(ratios rt_mbps late/tunnel-1+1 late/tunnel-1)
goal "tunnel-1+1 client CPU per MB <= 3 x tunnel-1 $late" \
  "$(median $(over_rounds rt_cpu late/tunnel-1+1)) vs $(median $(over_rounds rt_cpu late/tunnel-1)) ms/MB, " at-most 3 \
  $(ratios rt_cpu late/tunnel-1+1 late/tunnel-1)
