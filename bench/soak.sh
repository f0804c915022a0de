#!/usr/bin/env bash
# The input service for ten minutes on the simulated HID bus (not part of ./test.sh): one tablet
# drawing at 1000 reports a second, a second one plugged and unplugged every three seconds, a key
# pressed now and then. Prints the reports sent, processed and lost, the worker's queue high-water
# mark, the memory at start and end, and whether any input stayed held after an unplug; exits non-zero
# when a report was lost or an input stayed held.
#   bench/soak.sh [seconds] [--queued]       (600 by default; --queued: every report through the worker)
# Builds the Release tree build/bench (the one of the README's performance section) when needed.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

seconds=${1:-600}
shift || true
build="$OX_ROOT/build/bench"
ox_configure "$build" -DCMAKE_BUILD_TYPE=Release -DOX_BENCH=ON -DOX_TESTS=OFF
cmake --build "$build" --target soak -j "$OX_JOBS" > "$build/soak-build.log" 2>&1 || {
    tail -30 "$build/soak-build.log"
    exit 1
}
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
QT_QPA_PLATFORM=offscreen "$build/bench/soak" --seconds "$seconds" "$@"
