#!/usr/bin/env bash
# Installs what is missing, builds OXTablet and starts it. Arguments go to OXTablet. On Linux the
# program sees simulated tablets (one TM09 unless OX_SIMULATED_TABLETS says otherwise). Without a
# display it runs on a private Xvfb, whose display number it names, with how to end it (Ctrl+C) and
# how to take a picture of that screen.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ox_install_packages "${OX_RUN_PACKAGES[@]}"
build="$OX_ROOT/build/run"
headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless=true
fi
# Without a display the program runs on a private X server, and the screenshot tool takes pictures of it.
targets=(OXTablet)
if $headless; then
    targets+=(screenshot)
fi
ox_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_TESTS=OFF
cmake --build "$build" --target "${targets[@]}" -j "$OX_JOBS"

program="$build/app/OXTablet"
echo "== simulated tablets: ${OX_SIMULATED_TABLETS-TM09} (OX_SIMULATED_TABLETS, \"none\" for none; see the README)"
if $headless; then
    status=0
    ox_run_under_xvfb "$build/tools/screenshot" "$program" "$@" || status=$?
    exit $status
fi
exec "$program" "$@"
