#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#   1. native build under AddressSanitizer + UndefinedBehaviorSanitizer, all tests, a 32-bit
#      compile of the shared Wintab formats and the pipe library, and the i686 imports of the DDC/CI layer
#   2. ThreadSanitizer build of the threaded tests
#   3. the fuzz targets, each for a bounded time
#   4. Windows x86_64 cross build (Qt-free parts and Stylink.dll, whose exports and imports are checked)
#      with its tests under Wine
#   5. Windows i686 cross build of OXTablet.exe against the cross-built Qt (compile and link)
# Exits non-zero on the first failure.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

FUZZ_SECONDS=${OX_FUZZ_SECONDS:-30}
BUILD="$OX_ROOT/build"

ox_install_packages "${OX_RUN_PACKAGES[@]}" "${OX_TEST_PACKAGES[@]}"
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

step() { echo; echo "======== $*"; }

step "native build (ASan + UBSan)"
ox_configure "$BUILD/asan" -DCMAKE_BUILD_TYPE=Debug -DOX_SANITIZE=address,undefined -DOX_BENCH=ON
cmake --build "$BUILD/asan" -j "$OX_JOBS"
step "native tests"
(cd "$BUILD/asan" && ctest -j "$OX_JOBS" --output-on-failure --timeout 600)

step "32-bit compile of the shared Wintab formats and the pipe library (g++ -m32, i686 mingw)"
compile32() {
    local platform=$1
    shift
    local file
    for file in "$OX_ROOT"/ipc/*.cpp "$OX_ROOT"/service/wintab*.cpp; do
        [ -f "$file" ] || continue
        case "$file" in
        *_linux.cpp) [ "$platform" = linux ] || continue ;;
        *_win32.cpp) [ "$platform" = win32 ] || continue ;;
        esac
        "$@" -std=c++17 -Wall -Wextra -Werror -I "$OX_ROOT" -c "$file" -o /dev/null || return 1
    done
}
compile32 linux g++ -m32
compile32 win32 i686-w64-mingw32-g++-posix -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601
echo "-- the shared structures have one layout for 32-bit and 64-bit processes"

step "i686: the DDC/CI layer's imports from dxva2"
"$OX_ROOT/tests/service/check_ddc_imports.sh" "$OX_ROOT"

step "ThreadSanitizer build of the threaded tests"
ox_configure "$BUILD/tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_SANITIZE=thread
cmake --build "$BUILD/tsan" --target ox_threaded_tests -j "$OX_JOBS"
(cd "$BUILD/tsan" && ctest -L threaded -j "$OX_JOBS" --output-on-failure --timeout 600)

step "fuzz targets (${FUZZ_SECONDS} s each)"
CC=clang CXX=clang++ ox_configure "$BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_FUZZ=ON -DOX_TESTS=OFF \
    -DOX_WITH_QT=ON
cmake --build "$BUILD/fuzz" --target ox_fuzzers -j "$OX_JOBS"
for fuzzer in "$BUILD"/fuzz/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus="$BUILD/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$OX_ROOT/fuzz/corpus/$name" ] && seeds=("$OX_ROOT/fuzz/corpus/$name")
    echo "-- $name"
    (cd "$BUILD/fuzz" && "$fuzzer" -max_total_time="$FUZZ_SECONDS" -print_final_stats=0 "$corpus" "${seeds[@]}" \
        > "$BUILD/fuzz/$name.log" 2>&1) || { tail -50 "$BUILD/fuzz/$name.log"; exit 1; }
    grep -E "^Done [0-9]+ runs" "$BUILD/fuzz/$name.log" || true
done

step "Windows x86_64 cross build"
ox_configure "$BUILD/win64" -DCMAKE_TOOLCHAIN_FILE="$OX_ROOT/cmake/toolchains/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DOX_WITH_QT=OFF
cmake --build "$BUILD/win64" -j "$OX_JOBS"
step "Stylink.dll: export table and imports (objdump -p)"
"$OX_ROOT/tests/wintab/check_stylink_dll.sh" x86_64-w64-mingw32-objdump "$BUILD/win64/wintab/Stylink.dll"
step "Windows tests under Wine"
export WINEDEBUG=-all
export WINEPREFIX="$BUILD/win64/wineprefix"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    WINEDLLOVERRIDES="mscoree=;mshtml=" /usr/lib/wine/wine64 wineboot -i > "$BUILD/win64/wineboot.log" 2>&1
fi
# No display here: Wine's null display driver lets the tests create (hidden) windows.
# The driver is chosen when the wineserver starts, so restart it after the change.
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f > /dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
(cd "$BUILD/win64" && ctest -j "$OX_JOBS" --output-on-failure --timeout 600)
wineserver -k 2>/dev/null || true

step "Windows i686 cross build of OXTablet.exe"
qt_prefix=${OX_QT_MINGW_PREFIX:-/opt/qt5-mingw32}
qt_archive=${OX_QT_MINGW_ARCHIVE:-$OX_ROOT/../shared/toolchains/qt5.15.8-mingw32-i686.tar.xz}
if [ ! -f "$qt_prefix/lib/cmake/Qt5/Qt5Config.cmake" ] && [ -f "$qt_archive" ]; then
    echo "-- installing the cross-built Qt from $qt_archive"
    ox_sudo mkdir -p "$(dirname "$qt_prefix")"
    ox_sudo tar -C "$(dirname "$qt_prefix")" -xJf "$qt_archive"
fi
if [ -f "$qt_prefix/lib/cmake/Qt5/Qt5Config.cmake" ]; then
    # No 64-bit Stylink is built here: the diagnosis learns the digest of the x86_64 build's.
    ox_configure "$BUILD/win32" -DCMAKE_TOOLCHAIN_FILE="$OX_ROOT/cmake/toolchains/mingw-i686.cmake" \
        -DCMAKE_PREFIX_PATH="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DOX_TESTS=OFF \
        -DOX_STYLINK_X64_LIBRARY="$BUILD/win64/wintab/Stylink.dll"
    cmake --build "$BUILD/win32" -j "$OX_JOBS"
    ls -l "$BUILD/win32/app/OXTablet.exe"
else
    echo "-- OXTablet.exe was NOT built: no cross-built Qt at $qt_prefix and no archive at $qt_archive"
    echo "   (set OX_QT_MINGW_ARCHIVE to the archive's path)"
fi

step "all tests passed"
