#!/usr/bin/env bash
# Runs the test suites again and again on a loaded machine, to show that no result depends on timing:
#   - builds the trees that ./test.sh tests (native ASan + UBSan, ThreadSanitizer, Windows x86_64, and
#     the x86_64 build with Qt);
#   - starts one busy process per core, which run until the script ends;
#   - runs the native suite and the threaded suite (ThreadSanitizer) OX_STRESS_RUNS times each (5) with
#     ctest -j twice the core count, then the Windows suite under Wine as many times, each on a fresh
#     Wine prefix, and the Qt tests of the Windows code under 64-bit Wine on a private X server as many
#     times, each on a fresh prefix too;
#   - repeats the tests of the objects that own threads and call back (the pipe, the Wintab server and
#     library, devices, listeners, the input worker) under ThreadSanitizer OX_STRESS_REPEATS times each
#     (200): a race that needs one interleaving in a few hundred shows there, not in five runs.
# OX_STRESS_SUITES names the suites to run (default all: native threaded repeated windows winqt); only
# their trees are built. Prints one line per run and exits non-zero on the first failure (the failed
# run's log follows). Run it before submitting a change to tests, threads or timing; it takes a while
# and loads every core.
set -euo pipefail
source "$(dirname "$0")/common.sh"

suites=" ${OX_STRESS_SUITES:-native threaded repeated windows winqt} "
suite_wanted() { [[ $suites == *" $1 "* ]]; }
# The Qt tests of the Windows code need an X server: the whole script runs on a private one.
if suite_wanted winqt && [ -z "${OX_STRESS_X_SERVER:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" env OX_STRESS_X_SERVER=1 "$0" "$@"
fi

runs=${OX_STRESS_RUNS:-5}
repeats=${OX_STRESS_REPEATS:-200}
threadOwners='^(test_ipcpipe|test_ipcconnections|test_sessionlock|test_wintabsharememory|test_stylink.*|test_wintabserver|test_wintabtestserver|test_driverinterfaceset|test_hiddevice|tst_applogic|tst_actionpauses|tst_ddcdialog|tst_toast|tst_guirelay)$'
cores=$(nproc)
parallel=$((2 * cores))
logs="$OX_BUILD/stress"

ox_install_packages "${OX_RUN_PACKAGES[@]}" "${OX_TEST_PACKAGES[@]}"
echo "== building the test suites:$suites"
suite_wanted native && ox_build_native > /dev/null
{ suite_wanted threaded || suite_wanted repeated; } && ox_build_tsan > /dev/null
suite_wanted windows && ox_build_win64 > /dev/null
if suite_wanted winqt; then
    ox_install_cross_qt x86_64 > /dev/null
    ox_build_winqt "$OX_WIN_QT_PREFIX" > /dev/null
fi
mkdir -p "$logs"

load=()
stop_load() {
    local pid
    for pid in "${load[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    for pid in "${load[@]}"; do
        wait "$pid" 2> /dev/null || true
    done
    load=()
}
finish() {
    stop_load
    [ -z "${WINEPREFIX:-}" ] || ox_wine_stop
}
trap finish EXIT
for ((core = 0; core < cores; ++core)); do
    (while :; do :; done) &
    load+=("$!")
done
echo "== $cores busy processes beside the tests; ctest -j $parallel; $runs runs of each suite"

# run_suite <name> <run> <of> <build tree> <ctest arguments>...
run_suite() {
    local name=$1 run=$2 of=$3 tree=$4
    shift 4
    local log="$logs/$name-$run.log"
    local started=$SECONDS
    if (cd "$tree" && ctest -j "$parallel" --output-on-failure --timeout 600 "$@") > "$log" 2>&1; then
        printf '%-9s run %d/%d: passed (%s, %d s)\n' "$name" "$run" "$of" \
            "$(grep -oE '[0-9]+ tests failed out of [0-9]+' "$log" | sed 's/.* out of /tests: /')" $((SECONDS - started))
    else
        printf '%-9s run %d/%d: FAILED after %d s (log: %s)\n' "$name" "$run" "$of" $((SECONDS - started)) "$log"
        grep -E '^\s*[0-9]+ - |Failure|FAIL!|Expected|Actual|error' "$log" | head -40 || true
        exit 1
    fi
}

count=0
if suite_wanted native; then
    for ((run = 1; run <= runs; ++run)); do
        run_suite native "$run" "$runs" "$OX_BUILD/asan"
    done
    count=$((count + runs))
fi
if suite_wanted threaded; then
    for ((run = 1; run <= runs; ++run)); do
        run_suite threaded "$run" "$runs" "$OX_BUILD/tsan" -L threaded
    done
    count=$((count + runs))
fi
# Every test of the thread owners again and again; ctest stops a test at its first failure.
if suite_wanted repeated; then
    run_suite repeated 1 1 "$OX_BUILD/tsan" -L threaded -R "$threadOwners" --repeat "until-fail:$repeats"
fi
if suite_wanted windows; then
    for ((run = 1; run <= runs; ++run)); do
        # A fresh prefix each time: the first run on a new machine must behave as every later one.
        ox_wine_prefix "$OX_BUILD/win64/wineprefix" new
        ox_wine_start
        run_suite windows "$run" "$runs" "$OX_BUILD/win64"
        ox_wine_stop
    done
    count=$((count + runs))
fi
if suite_wanted winqt; then
    for ((run = 1; run <= runs; ++run)); do
        OX_WINE_GRAPHICS=x11 ox_wine_prefix "$OX_BUILD/winqt/wineprefix" new
        ox_wine_start
        run_suite winqt "$run" "$runs" "$OX_BUILD/winqt" -L windows
        ox_wine_stop
    done
    count=$((count + runs))
fi
echo "== all $count runs passed$(suite_wanted repeated && echo ", and $repeats rounds of the thread owners' tests")"
