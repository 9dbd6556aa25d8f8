#!/usr/bin/env bash
# scripts/check-conflict-markers over scratch work trees: the markers of a
# two-way and a three-way merge fail it and are named; lines that only look
# alike (a heading's '=' underline, eight '<', a marker inside a line, an
# untracked or binary file) pass.
set -uo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

tree() {  # name: a new work tree with one commit of its files
  mkdir "$tmp/$1" && cd "$tmp/$1" && git init -q && git config user.email t@t && git config user.name t
}
commit() { git add -A && git commit -qm files; }
expect() {  # code what
  local out code
  out=$("$check" "$PWD" 2>&1); code=$?
  if [[ $code != "$1" ]]; then
    echo "FAIL: $2 (exit $code, expected $1): $out"; failures=$((failures + 1))
  else
    echo "PASS: $2"
  fi
  last_output=$out
}

lt=$(printf '<%.0s' {1..7}); gt=$(printf '>%.0s' {1..7}); bar=$(printf '|%.0s' {1..7}); eq=$(printf '=%.0s' {1..7})

tree clean
printf 'Title\n%s\n\n%s< eight\ntext %s inside\n' "$eq" "$lt" "$lt" >README.md
printf '\0%s ours\n' "$lt" >binary.dat
commit
printf '%s ours\n' "$lt" >untracked.txt
expect 0 "look-alikes, an untracked and a binary file pass"

tree two-way
mkdir -p docs && printf 'a\n%s HEAD\nmine\n%s\ntheirs\n%s branch\n' "$lt" "$eq" "$gt" >docs/notes.md
commit
expect 1 "a two-way conflict fails"
[[ $last_output == *"docs/notes.md:2:"* && $last_output == *"docs/notes.md:6:"* ]] ||
  { echo "FAIL: the markers' lines are named: $last_output"; failures=$((failures + 1)); }

tree three-way
printf '%s\nbase\n' "$bar" >merge.cpp
commit
expect 1 "a three-way base marker alone fails"

exit $((failures > 0))
