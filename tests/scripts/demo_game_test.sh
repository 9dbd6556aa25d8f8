#!/usr/bin/env bash
# scripts/demo-game without a demo running: it ends with 1 and its line
# names every system tool scripts/run needs for the capture (its own list),
# so the two cannot drift apart.
set -uo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tools=$(sed -n 's/^[[:space:]]*for tool in \([a-z0-9 ]*\); do$/\1/p' "$root/scripts/run")
[[ -n $tools ]] || { echo "FAIL: no tool list found in scripts/run"; exit 1; }
out=$(CORVANE_RUN_DIR=$tmp "$root/scripts/demo-game" status 2>&1); code=$?
failures=0
if [[ $code != 1 || $out != *"No demo with capture runs"* ]]; then
  echo "FAIL: no demo: exit $code, '$out'"; failures=1
fi
for tool in $tools; do
  if [[ " ${out//[,.()]/ } " != *" $tool "* ]]; then
    echo "FAIL: the line does not name $tool: '$out'"; failures=1
  fi
done
((failures == 0)) && echo "PASS: the line names $tools"
exit $failures
