#!/usr/bin/env bash
# Takes docs/windows-notice.png: OXTablet.exe under Wine on a private X server, with no tablet, showing
# the not-detected notice. Run on request (the picture is not compared in CI).
#
#   scripts/windows-screenshot.sh [x86_64|i686] [file]      (default docs/windows-notice.png)
#       x86_64 (the default): the build of the stage winqt under 64-bit Wine, which every machine runs
#       i686: the product's build (stages win32 and wine32) under 32-bit Wine
#
# Needs that build with its tests (./test.sh, or ox_build_winqt / ox_build_win32 of scripts/common.sh)
# and its Wine (test.sh installs it). OX_QT_MINGW64_PREFIX / OX_QT_MINGW_PREFIX name the cross-built Qt.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if ox_win_arch_argument x86_64 "$@"; then
    shift
fi
arch=$OX_WIN_ARCH
file=$(realpath -m "${1:-$OX_ROOT/docs/windows-notice.png}")
build=$OX_WIN_BUILD
wine=$OX_WIN_WINE
program="$build/app/OXTablet.exe"
finder="$build/tests/windows/windowfinder.exe"
for needed in "$program" "$finder" "$wine" "$OX_WIN_QT_PREFIX/bin/Qt5Core.dll"; do
    [ -e "$needed" ] || { echo "missing: $needed (build with ./test.sh first)" >&2; exit 1; }
done

folder="$build/screenshot"
"$OX_ROOT/scripts/windows-folder.sh" "$arch" "$folder/OXTablet" > /dev/null
cp "$finder" "$folder/OXTablet/"
# A fresh prefix each time, so the picture shows what a new user sees.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
    set -e
    source '$OX_ROOT/scripts/common.sh'
    OX_WINE_GRAPHICS=x11 ox_wine_prefix '$folder/wineprefix' new
    ox_wine_start
    trap ox_wine_stop EXIT
    '$wine' '$folder/OXTablet/OXTablet.exe' > '$folder/program.log' 2>&1 &
    '$wine' '$folder/OXTablet/windowfinder.exe' grab 'ORLIX Pen Tablet' 'Z:$file'"
echo "wrote $file"
