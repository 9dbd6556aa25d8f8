#!/usr/bin/env bash
# The driver cache cleaner over an INF folder of 5,000 generated oem*.inf
# files of 1-200 KiB, none of them ours (every file is read and searched,
# nothing is deleted), against the same files' read cost (cat to /dev/null)
# and grep -rlaF of the two 8-bit driver names, in the same run with a warm
# page cache. Runs alternate after one unmeasured warm-up of each; figures
# are the median and the fastest run in ms. Target: within 2x grep.
#
# usage: bench/infsweep/run_infsweep_bench.sh [runs] [build-dir]   (default 7, build)
#        FILES=5000 to change the folder's size
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-7}
build=${2:-build}
files=${FILES:-5000}
infsweep=$build/tools/infsweep/Infsweep
[[ -x $infsweep ]] || { echo "missing: $infsweep (build it first)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "missing: python3" >&2; exit 2; }

source bench/bench_common.sh

config=$tmp/config
inf=$config/Corvane/system/drive_c/Windows/inf
mkdir -p "$inf"

# INF-like text from a fixed seed: sections, keys and quoted strings in the
# shape of a driver package, one in five files in UTF-16 with a byte-order mark.
python3 - "$inf" "$files" <<'PY'
import os, random, sys
folder, count = sys.argv[1], int(sys.argv[2])
rng = random.Random(4511)
words = ("Adapter Network Service Filter Miniport Protocol Ethernet Wireless Class Install "
         "Driver Version Provider Manufacturer Models NTamd64 Copy Files Registry Parameters "
         "Vendor Device Interface Capture Lightweight Booster Game Port Queue Buffer").split()
def line():
    kind = rng.random()
    if kind < 0.1:
        return "[%s.%s]" % (rng.choice(words), rng.choice(words))
    if kind < 0.6:
        return "%s%d = %s" % (rng.choice(words), rng.randint(0, 999), ",".join(rng.choices(words, k=3)))
    return '%s = "%s"' % (rng.choice(words), " ".join(rng.choices(words, k=rng.randint(2, 8))))
pool = [line() + "\r\n" for _ in range(4096)]
for n in range(count):
    size = rng.randint(1024, 200 * 1024)
    head = '[Version]\r\nSignature = "$WINDOWS NT$"\r\nDriverVer = 01/01/2024,1.0.%d.0\r\n' % n
    text = head + "".join(rng.choices(pool, k=size // 30 + 1))
    if n % 5 == 0:
        data = b"\xff\xfe" + text[:size // 2 - 1].encode("utf-16-le")
    else:
        data = text[:size].encode("ascii")
    with open(os.path.join(folder, "oem%d.inf" % n), "wb") as out:
        out.write(data)
PY
bytes=$(du -sb "$inf" | cut -f1)

run_infsweep() { XDG_CONFIG_HOME=$config "$infsweep" >"$tmp/infsweep.out"; }
run_cat() { find "$inf" -name 'oem*.inf' -print0 | xargs -0 cat >/dev/null; }
run_grep() { grep -rlaF -e "Corvane Game Booster" -e "Corvane NDIS LightWeight Filter" "$inf" >/dev/null || [[ $? == 1 ]]; }

now_ns() { date +%s%N; }
declare -A times
for tool in infsweep cat grep; do "run_$tool"; times[$tool]=""; done  # warm-up
if grep -qv '^Found: ' "$tmp/infsweep.out" || [[ $(wc -l <"$tmp/infsweep.out") != "$files" ]]; then
  echo "the cleaner did not just list every file:" >&2; head "$tmp/infsweep.out" >&2; exit 1
fi
for _ in $(seq "$runs"); do
  for tool in infsweep cat grep; do
    start=$(now_ns); "run_$tool"; end=$(now_ns)
    times[$tool]+="$(( (end - start) / 1000000 )) "
  done
done

stat() {  # "median fastest" of a list of ms figures
  tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)], a[1]}'
}
read -r sweep_med sweep_min <<<"$(stat "${times[infsweep]}")"
read -r cat_med cat_min <<<"$(stat "${times[cat]}")"
read -r grep_med grep_min <<<"$(stat "${times[grep]}")"
printf 'folder: %d files, %d MiB; %d runs each\n' "$files" $((bytes / 1048576)) "$runs"
printf '%-10s %8s %8s\n' tool median_ms min_ms
printf '%-10s %8d %8d\n' Infsweep "$sweep_med" "$sweep_min" cat "$cat_med" "$cat_min" grep "$grep_med" "$grep_min"
ratio=$(awk -v a="$sweep_med" -v b="$grep_med" 'BEGIN {printf "%.2f", a / b}')
printf 'Infsweep / grep: %sx; Infsweep / cat: %sx\n' "$ratio" \
  "$(awk -v a="$sweep_med" -v b="$cat_med" 'BEGIN {printf "%.2f", a / b}')"
if awk -v r="$ratio" 'BEGIN {exit !(r <= 2)}'; then
  echo "goal: Infsweep within 2x grep at the median: PASS"
else
  echo "goal: Infsweep within 2x grep at the median: MISS"
  exit 1
fi
