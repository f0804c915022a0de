#!/usr/bin/env bash
# Installs what is missing, builds OXTablet and starts it. Arguments go to OXTablet. On Linux the
# program sees simulated tablets (one TM09 unless OX_SIMULATED_TABLETS says otherwise).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ox_install_packages "${OX_RUN_PACKAGES[@]}"
build="$OX_ROOT/build/run"
ox_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_TESTS=OFF
cmake --build "$build" --target OXTablet -j "$OX_JOBS"

program="$build/app/OXTablet"
echo "== simulated tablets: ${OX_SIMULATED_TABLETS-TM09} (OX_SIMULATED_TABLETS, \"none\" for none; see the README)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "== no display: running OXTablet under Xvfb"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
