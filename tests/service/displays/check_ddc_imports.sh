#!/usr/bin/env bash
# Compiles the Windows DDC/CI layer for i686 and checks its imports against dxva2's import library:
# the VCP functions are declared by us, and a wrong declaration (calling convention, argument sizes)
# gives another stdcall name, which would only fail when the program links the colour dialog.
# Usage: check_ddc_imports.sh <project root>
set -euo pipefail
root=$1
cxx=i686-w64-mingw32-g++-posix
nm=i686-w64-mingw32-nm

object=$(mktemp --suffix=.o)
trap 'rm -f "$object"' EXIT
"$cxx" -std=c++17 -Wall -Wextra -Werror -I "$root" -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX \
    -D_WIN32_WINNT=0x0601 -c "$root/service/displays/ddcplatform_win32.cpp" -o "$object"
library=$("$cxx" -print-file-name=libdxva2.a)
[ -f "$library" ] || { echo "no libdxva2.a for i686" >&2; exit 1; }

# The stdcall functions the object calls through their import thunks (the dxva2 ones are not
# declared dllimport), and what the import library defines.
imported=$("$nm" -u "$object" | sed -n 's/^ *U _\([A-Z][A-Za-z0-9]*\(@[0-9]*\)\{0,1\}\)$/\1/p' | sort -u)
exported=$("$nm" -g --defined-only "$library" 2>/dev/null | sed -n 's/^[0-9a-f]* T _\([A-Za-z0-9]*@[0-9]*\)$/\1/p' | sort -u)

status=0
for name in SetVCPFeature@12 GetVCPFeatureAndVCPFeatureReply@20; do
    if ! grep -qx "$name" <<< "$imported"; then
        echo "ddcplatform_win32.cpp does not import $name" >&2
        status=1
    fi
done
for name in $imported; do
    if ! grep -qx "$name" <<< "$exported"; then
        echo "ddcplatform_win32.cpp imports $name, which dxva2 does not export" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "-- the DDC/CI layer imports $(wc -w <<< "$imported") functions of dxva2, each under its exported name"
exit $status
