#!/usr/bin/env bash
# Lays out a runnable Windows folder of the i686 build: OXTablet.exe, the cross-built Qt's DLLs and
# plugins, and the MinGW runtime, so that the program runs under Wine or on Windows from a copy of
# the folder.
#
#   scripts/windows-folder.sh [folder]     (default build/win32/OXTablet)
#
# Build the program first (./test.sh, or ox_build_win32 of scripts/common.sh); OX_QT_MINGW_PREFIX
# names the cross-built Qt (default /opt/qt5-mingw32). Run it there with
#   WINEPREFIX=<a prefix> /usr/lib/wine/wine <folder>/OXTablet.exe
set -euo pipefail
source "$(dirname "$0")/common.sh"

folder=$(realpath -m "${1:-$OX_BUILD/win32/OXTablet}")
program="$OX_BUILD/win32/app/OXTablet.exe"
qt_prefix=${OX_QT_MINGW_PREFIX:-/opt/qt5-mingw32}

[ -f "$program" ] || { echo "no $program: build the Windows i686 program first (./test.sh)" >&2; exit 1; }
[ -f "$qt_prefix/bin/Qt5Core.dll" ] || { echo "no cross-built Qt in $qt_prefix (set OX_QT_MINGW_PREFIX)" >&2; exit 1; }

rm -rf "$folder"
mkdir -p "$folder"
cp "$program" "$folder/"
for module in Core Gui Widgets Xml Network; do
    cp "$qt_prefix/bin/Qt5$module.dll" "$folder/"
done
# Qt looks for its plugins in folders beside the program.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll imageformats/qjpeg.dll \
    imageformats/qgif.dll; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$qt_prefix/plugins/$plugin" "$folder/$plugin"
done
# The MinGW runtime DLLs that the program, the Qt DLLs or the plugins import.
imports=$(find "$folder" -name '*.dll' -o -name '*.exe' | xargs -r i686-w64-mingw32-objdump -p | sed -n 's/^\tDLL Name: //p')
for dll in libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll; do
    grep -qix "$dll" <<< "$imports" || continue
    path=$(i686-w64-mingw32-g++-posix -print-file-name="$dll")
    [ -f "$path" ] || { echo "the MinGW runtime has no $dll" >&2; exit 1; }
    cp "$path" "$folder/"
done
echo "$folder:"
(cd "$folder" && find . -type f | sort | sed 's|^\./|  |')
