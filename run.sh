#!/usr/bin/env bash
# Installs what is missing, builds OXTablet and starts it. Arguments go to OXTablet.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ox_install_packages "${OX_RUN_PACKAGES[@]}"
build="$OX_ROOT/build/run"
ox_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_TESTS=OFF
cmake --build "$build" --target OXTablet -j "$OX_JOBS"

program="$build/app/OXTablet"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "== no display: running OXTablet under Xvfb"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
