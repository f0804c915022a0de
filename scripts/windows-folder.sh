#!/usr/bin/env bash
# Lays out a runnable Windows folder of a Windows build: OXTablet.exe, the cross-built Qt's DLLs and
# plugins, and the MinGW runtime, so that the program runs under Wine or on Windows from a copy of
# the folder.
#
#   scripts/windows-folder.sh [i686|x86_64] [folder]
#       i686 (the default): the product's build, default folder build/win32/OXTablet (32-bit Wine or Windows)
#       x86_64: the build of the stage winqt, default folder build/winqt/OXTablet (64-bit Wine or Windows)
#
# Build the program first (./test.sh, or ox_build_win32 / ox_build_winqt of scripts/common.sh);
# OX_QT_MINGW_PREFIX (i686) or OX_QT_MINGW64_PREFIX (x86_64) names the cross-built Qt (default
# /opt/qt5-mingw32, /opt/qt5-mingw64). Run it there with
#   WINEPREFIX=<a prefix> /usr/lib/wine/wine <folder>/OXTablet.exe      (i686; wine64 for x86_64)
set -euo pipefail
source "$(dirname "$0")/common.sh"

if ox_win_arch_argument i686 "$@"; then
    shift
fi
arch=$OX_WIN_ARCH
folder=$(realpath -m "${1:-$OX_WIN_BUILD/OXTablet}")
program="$OX_WIN_BUILD/app/OXTablet.exe"
qt_prefix=$OX_WIN_QT_PREFIX

[ -f "$program" ] || { echo "no $program: build the Windows $arch program first (./test.sh)" >&2; exit 1; }
[ -f "$qt_prefix/bin/Qt5Core.dll" ] || { echo "no cross-built Qt for $arch in $qt_prefix" >&2; exit 1; }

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
# The MinGW runtime DLLs that the program, the Qt DLLs or the plugins import (the exception-handling
# runtime is libgcc_s_dw2-1 for i686, libgcc_s_seh-1 for x86_64).
imports=$(find "$folder" -name '*.dll' -o -name '*.exe' | xargs -r "$OX_WIN_TRIPLET-objdump" -p | sed -n 's/^\tDLL Name: //p')
for dll in libgcc_s_dw2-1.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll; do
    grep -qix "$dll" <<< "$imports" || continue
    path=$("$OX_WIN_TRIPLET-g++-posix" -print-file-name="$dll")
    [ -f "$path" ] || { echo "the MinGW runtime has no $dll" >&2; exit 1; }
    cp "$path" "$folder/"
done
echo "$folder:"
(cd "$folder" && find . -type f | sort | sed 's|^\./|  |')
