#!/bin/sh
# Fails when the program image holds a masked literal's plain text.
# Usage: no_plain_literals.sh <program> <control text> <masked text>...
# The control text is one the program holds in plain, so that a scan that
# reads nothing cannot pass.
program=$1
control=$2
shift 2
[ -f "$program" ] || { echo "no program at $program"; exit 1; }
grep -a -F -q -e "$control" "$program" || { echo "the scan does not see \"$control\""; exit 1; }
found=0
for text in "$@"; do
  if grep -a -F -q -e "$text" "$program"; then
    echo "plain text in $program: $text"
    found=1
  fi
done
[ $found -eq 0 ] && echo "none of the $# masked texts appears in plain"
exit $found
