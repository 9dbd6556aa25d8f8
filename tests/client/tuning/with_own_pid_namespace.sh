#!/bin/sh
# Runs a command as the first process of a PID namespace of its own, with
# that namespace's /proc: the only processes it sees are itself and those it
# starts, and they end with it. Runs it as it is where the kernel allows no
# such namespace (the cases that need one skip there).
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  exec unshare --pid --fork --kill-child --mount-proc "$@"
fi
exec "$@"
