#!/bin/sh
# Runs the tutorial step benchmark under Xvfb with the QML test runner's
# fakes (build/tests/content/content_qml_tests).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/tests/content/content_qml_tests" \
    -input "$here/tutorial_steps_bench.qml"
