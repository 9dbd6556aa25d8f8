#!/bin/sh
# Fails when the program image holds a masked literal's plain text.
# Usage: no_plain_literals.sh <program> <text>...
program=$1
shift
[ -f "$program" ] || { echo "no program at $program"; exit 1; }
found=0
for text in "$@"; do
  if grep -a -F -q -e "$text" "$program"; then
    echo "plain text in $program: $text"
    found=1
  fi
done
[ $found -eq 0 ] && echo "none of $# masked texts appears in plain"
exit $found
