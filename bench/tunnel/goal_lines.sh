# The tunnel bench's medians and its goal and figure lines (sourced by
# run_tunnel_bench.sh; tests/scripts/tunnel_bench_goals_test.sh checks them).

# The median of the numbers given ("-" when there are none).
median() {
  printf '%s\n' "$@" | { grep -E '^[0-9.]+$' || true; } | sort -g | awk '{ v[NR] = $1 }
    END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# A goal judged on the median of each round's ratio (the ratios given), one
# line with PASS or MISS; where no round gave a ratio it reads "not
# measured", and MISS.
goal() {  # what detail at-least|at-most bound ratio...
  local what=$1 detail=$2 way=$3 bound=$4
  shift 4
  awk -v w="$what" -v d="$detail" -v way="$way" -v g="$bound" -v r="$(median "$@")" -v list="$*" 'BEGIN {
    pass = r != "-" && r + 0 > 0 && (way == "at-least" ? r + 0 >= g : r + 0 <= g)
    printf "goal: %s (%s%s; rounds %s): %s\n", w, d, r == "-" ? "not measured" : sprintf("median %.2fx", r),
      list, pass ? "PASS" : "MISS" }'
}
# A figure without a goal: the median of each round's ratio to a yardstick.
figure() {  # what yardstick ratio...
  local what=$1 yardstick=$2
  shift 2
  awk -v w="$what" -v y="$yardstick" -v r="$(median "$@")" -v list="$*" 'BEGIN {
    printf "figure: %s: %s (rounds %s)\n", w, r == "-" ? "not measured" : sprintf("median %.2fx %s", r, y), list }'
}
