#!/usr/bin/env bash
# The tunnel bench's goal and figure lines: a median of the rounds' ratios
# against its bound, each way and at the bound itself, and a goal or figure
# that no round measured (perf missing, a figure left empty), which reads
# "not measured" and MISS, never "median 0.00x".
set -uo pipefail
source "$1"
failures=0

expect() {  # expected-line what command...
  local want=$1 what=$2 got
  shift 2
  got=$("$@")
  if [[ $got == "$want" ]]; then
    echo "PASS: $what"
  else
    echo "FAIL: $what: got '$got', expected '$want'"; failures=$((failures + 1))
  fi
}

expect "goal: a (median 0.90x; rounds 0.9 0.7 1.0): PASS" "a median above an at-least bound" \
  goal a "" at-least 0.8 0.9 0.7 1.0
expect "goal: a (median 0.75x; rounds 0.7 0.9 0.8 0.6): MISS" "an even count's median below it" \
  goal a "" at-least 0.8 0.7 0.9 0.8 0.6
expect "goal: b (1 vs 2, median 2.00x; rounds 2): PASS" "an at-most bound met exactly, with its detail" \
  goal b "1 vs 2, " at-most 2 2
expect "goal: b (median 2.01x; rounds 2.01): MISS" "an at-most bound exceeded" goal b "" at-most 2 2.01
expect "goal: c (nan vs nan, not measured; rounds ): MISS" "no round measured" goal c "nan vs nan, " at-most 1
expect "goal: c (not measured; rounds nan -): MISS" "rounds that gave no number" goal c "" at-least 1 nan -
expect "goal: c (median 0.00x; rounds 0): MISS" "a measured zero is no pass of an at-most bound" goal c "" at-most 1 0
expect "figure: d: median 1.50x tunnel-1 (rounds 1 2)" "a figure" figure d tunnel-1 1 2
expect "figure: d: not measured (rounds )" "a figure no round measured" figure d tunnel-1

((failures == 0)) || { echo "$failures failed"; exit 1; }
