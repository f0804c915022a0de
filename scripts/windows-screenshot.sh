#!/usr/bin/env bash
# Takes docs/windows-notice.png: the i686 OXTablet.exe under 32-bit Wine on a private X server, with
# no tablet, showing the not-detected notice. Run on request (the picture is not compared in CI).
#
#   scripts/windows-screenshot.sh [file]      (default docs/windows-notice.png)
#
# Needs the Windows i686 build with its tests (./test.sh, or ox_build_win32 of scripts/common.sh)
# and 32-bit Wine (test.sh installs it). OX_QT_MINGW_PREFIX names the cross-built Qt.
set -euo pipefail
source "$(dirname "$0")/common.sh"

file=$(realpath -m "${1:-$OX_ROOT/docs/windows-notice.png}")
program="$OX_BUILD/win32/app/OXTablet.exe"
finder="$OX_BUILD/win32/tests/windows/windowfinder.exe"
qt_prefix=${OX_QT_MINGW_PREFIX:-/opt/qt5-mingw32}
for needed in "$program" "$finder" "$OX_WINE32" "$qt_prefix/bin/Qt5Core.dll"; do
    [ -e "$needed" ] || { echo "missing: $needed (build with ./test.sh first)" >&2; exit 1; }
done

folder="$OX_BUILD/win32/screenshot"
OX_BUILD="$OX_BUILD" OX_QT_MINGW_PREFIX="$qt_prefix" "$OX_ROOT/scripts/windows-folder.sh" "$folder/OXTablet" > /dev/null
cp "$finder" "$folder/OXTablet/"
# A fresh prefix each time, so the picture shows what a new user sees.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
    set -e
    source '$OX_ROOT/scripts/common.sh'
    OX_WINE_GRAPHICS=x11 ox_wine_prefix '$folder/wineprefix' new
    ox_wine_start
    trap ox_wine_stop EXIT
    '$OX_WINE32' '$folder/OXTablet/OXTablet.exe' > '$folder/program.log' 2>&1 &
    '$OX_WINE32' '$folder/OXTablet/windowfinder.exe' grab 'ORLIX Pen Tablet' 'Z:$file'"
echo "wrote $file"
