#!/bin/sh
# Runs a test binary in a network namespace of its own whose loopback is
# down, as `unshare -n` leaves it: its cases that need the network fail, and
# it must end with their failures, never a crash (a signal) nor a success.
# Skipped (status 77) where no namespace can be made.
#
#   with_loopback_down.sh <binary> [argument]...
if ! unshare -n true 2>/dev/null; then
  echo "SKIPPED: no network namespace (unshare -n needs root)"
  exit 77
fi
unshare -n "$@"
status=$?
if [ "$status" -gt 128 ]; then
  echo "FAIL: $1 was ended by signal $((status - 128)) with loopback down"
  exit 1
fi
if [ "$status" -eq 0 ]; then
  echo "FAIL: $1 passed with loopback down: its network cases did not run"
  exit 1
fi
if [ "$status" -eq 77 ]; then
  echo "FAIL: $1 skipped with loopback down: its network cases did not run"
  exit 1
fi
echo "PASS: $1 ended with status $status, its failures told"
exit 0
