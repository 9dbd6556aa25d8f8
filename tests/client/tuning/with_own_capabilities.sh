#!/bin/sh
# Runs a command as root of a user namespace of its own, which holds every
# capability there (root of some containers lacks CAP_SYS_RESOURCE); runs it
# as it is where the kernel allows no such namespace.
if unshare --user --map-root-user true 2>/dev/null; then
  exec unshare --user --map-root-user "$@"
fi
exec "$@"
