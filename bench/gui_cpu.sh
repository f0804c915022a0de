#!/usr/bin/env bash
# OXTablet's processor use under Xvfb, as a share of one core: one simulated TM09 drawing at 200
# reports a second, first with the window shown on the pen page (its live pressure moving), then
# started silently (the window hidden, the tray only). Each run settles for a few seconds, then the
# program's user and system time over the measured span is divided by the span.
#   bench/gui_cpu.sh [seconds] [program]
# seconds: the measured span (20 by default); program: an OXTablet to measure instead of the one the
# Release tree build/bench builds. Every run has a data folder, temporary folder and runtime folder of
# its own, so it never meets another OXTablet of the same user.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

seconds=${1:-20}
program=${2:-}
settle=5
if [ -z "$program" ]; then
    build="$OX_ROOT/build/bench"
    ox_configure "$build" -DCMAKE_BUILD_TYPE=Release -DOX_BENCH=ON -DOX_TESTS=OFF
    cmake --build "$build" --target OXTablet -j "$OX_JOBS" > "$build/gui-build.log" 2>&1 || {
        tail -30 "$build/gui-build.log"
        exit 1
    }
    program="$build/app/OXTablet"
fi
ticks=$(getconf CLK_TCK)

# measure <label> <OXTablet arguments>...: prints the share of one core.
measure() {
    local label=$1
    shift
    local folder
    folder=$(mktemp -d /tmp/oxgui-XXXXXX)
    mkdir -p "$folder/run" && chmod 700 "$folder/run"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$folder/display" 2> "$folder/xvfb.log" &
    local xvfb=$!
    local waited=0
    until [ -s "$folder/display" ] || [ $waited -ge 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    local display
    display=":$(head -n1 "$folder/display")"

    DISPLAY=$display HOME=$folder XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config \
        XDG_RUNTIME_DIR=$folder/run TMPDIR=$folder OX_SIMULATED_TABLETS=TM09@200 QT_QPA_PLATFORM=xcb \
        "$program" "$@" > "$folder/program.log" 2>&1 &
    local pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2> /dev/null; then
        echo "$label: OXTablet ended early (log in $folder/program.log)"
        kill "$xvfb" 2> /dev/null || true
        return 1
    fi
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
    awk -v label="$label" -v used="$((after - before))" -v ticks="$ticks" -v span="$seconds" \
        'BEGIN { printf "%-44s %5.1f %% of one core\n", label, 100 * used / ticks / span }'
    rm -rf "$folder"
}

echo "OXTablet processor use over ${seconds} s, one TM09 at 200 reports a second (Xvfb)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
measure "window shown, pen page, pen drawing:"
measure "window hidden (started silently):" --silent
