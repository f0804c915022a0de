#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, stage by stage:
#   native  native build under AddressSanitizer + UndefinedBehaviorSanitizer, all tests, a 32-bit
#           compile of the shared Wintab formats and the pipe library, and the i686 imports of the DDC/CI layer
#   tsan    ThreadSanitizer build of the threaded tests
#   fuzz    the fuzz targets, each for a bounded time
#   win64   Windows x86_64 cross build (Qt-free parts and Stylink.dll, whose exports and imports are checked)
#           with its tests under Wine
#   winqt   Windows x86_64 cross build of OXTablet.exe and the Qt tests of its Windows code against the
#           x86_64 cross-built Qt, run under 64-bit Wine on a private X server
#   win32   Windows i686 cross build of OXTablet.exe against the cross-built Qt (compile and link)
#   wine32  the i686 Qt tests of the Windows code and the start-up of OXTablet.exe under 32-bit Wine
# A stage that cannot run on this machine (no cross-built Qt, no 32-bit Wine) fails the run, saying what is
# missing; OX_SKIP_STAGES="<stage> ..." skips the named stages, and the last line then names them.
# Exits non-zero on the first failure.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

FUZZ_SECONDS=${OX_FUZZ_SECONDS:-30}
BUILD="$OX_BUILD"

step() { echo; echo "======== $*"; }

ox_stages_parse "${OX_SKIP_STAGES:-}"

# What the stages need that a machine may lack, checked before anything is built.
if { ox_stage_wanted win32 || ox_stage_wanted wine32; } && ! ox_cross_qt_available i686; then
    ox_stage_missing "win32 wine32" "no cross-built Qt for i686: none installed in $OX_WIN_QT_PREFIX and no archive at $OX_WIN_QT_ARCHIVE" \
        "set OX_QT_MINGW_ARCHIVE to the archive's path (qt5.15.8-mingw32-i686.tar.xz), or OX_QT_MINGW_PREFIX to an
   installed one, or build it with scripts/build-cross-qt.sh i686 [prefix] (about an hour of processor time)"
fi
if ox_stage_wanted winqt && ! ox_cross_qt_available x86_64; then
    ox_stage_missing winqt "no cross-built Qt for x86_64: none installed in $OX_WIN_QT_PREFIX and no archive at $OX_WIN_QT_ARCHIVE" \
        "set OX_QT_MINGW64_ARCHIVE to the archive's path (qt5.15.8-mingw64-x86_64.tar.xz), or OX_QT_MINGW64_PREFIX to
   an installed one, or build it with scripts/build-cross-qt.sh x86_64 [prefix] (about an hour of processor time)"
fi

packages=("${OX_RUN_PACKAGES[@]}" "${OX_TEST_PACKAGES[@]}")
ox_install_packages "${packages[@]}"
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

if ox_stage_wanted wine32; then
    ox_probe_32bit || ox_stage_missing wine32 "this machine's kernel runs no 32-bit programs (a 32-bit test program did not start:
   $OX_PROBE_32BIT_ERROR), so 32-bit Wine cannot run the i686 programs" \
        "run the stage on a machine whose kernel runs 32-bit code (x86_64 with IA32 emulation)"
    ox_install_wine32
fi
for stage in win64 winqt; do
    if ox_stage_wanted $stage && [ ! -x "$OX_WINE" ]; then
        ox_stage_missing $stage "no Wine at $OX_WINE after installing wine64" "install Debian's wine64 package"
    fi
done
if ox_stage_wanted wine32 && [ ! -x "$OX_WINE32" ]; then
    ox_stage_missing wine32 "no 32-bit Wine at $OX_WINE32 after installing wine32:i386" \
        "install Debian's wine32 package (dpkg --add-architecture i386; apt-get update; apt-get install wine32:i386)"
fi

if ox_stage_wanted native; then
    step "the input service's folders include only the folders below them"
    "$OX_ROOT/tests/service/check_layers.sh" "$OX_ROOT"

    step "native build (ASan + UBSan)"
    ox_build_native
    step "native tests"
    (cd "$BUILD/asan" && ctest -j "$OX_JOBS" --output-on-failure --timeout 600)

    step "32-bit compile of the shared Wintab formats and the pipe library (g++ -m32, i686 mingw)"
    compile32() {
        local platform=$1
        shift
        local file
        for file in "$OX_ROOT"/ipc/*.cpp "$OX_ROOT"/service/wintabserver/*.cpp; do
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
    "$OX_ROOT/tests/service/displays/check_ddc_imports.sh" "$OX_ROOT"
fi

if ox_stage_wanted tsan; then
    step "ThreadSanitizer build of the threaded tests"
    ox_build_tsan
    (cd "$BUILD/tsan" && ctest -L threaded -j "$OX_JOBS" --output-on-failure --timeout 600)
fi

if ox_stage_wanted fuzz; then
    step "fuzz targets (${FUZZ_SECONDS} s each)"
    ox_build_fuzz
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
fi

if ox_stage_wanted win64; then
    step "Windows x86_64 cross build"
    ox_build_win64
    step "Stylink.dll: export table and imports (objdump -p)"
    "$OX_ROOT/tests/wintab/check_stylink_dll.sh" x86_64-w64-mingw32-objdump "$BUILD/win64/wintab/Stylink.dll"
    step "Windows tests under Wine"
    ox_wine_prefix "$BUILD/win64/wineprefix"
    ox_wine_start
    trap ox_wine_stop EXIT
    (cd "$BUILD/win64" && ctest -j "$OX_JOBS" --output-on-failure --timeout 600)
    ox_wine_stop
    trap - EXIT
fi

if ox_stage_wanted winqt; then
    step "Windows x86_64 cross build of OXTablet.exe and the Qt tests of the Windows code"
    ox_install_cross_qt x86_64
    ox_build_winqt "$OX_WIN_QT_PREFIX"
    ls -l "$BUILD/winqt/app/OXTablet.exe"
    step "the x86_64 Qt tests of the Windows code under 64-bit Wine"
    ox_wine_qt_tests "$BUILD/winqt"
fi

if ox_stage_wanted win32 || ox_stage_wanted wine32; then
    step "Windows i686 cross build of OXTablet.exe"
    ox_install_cross_qt i686
    ox_build_win32 "$OX_WIN_QT_PREFIX"
    ls -l "$BUILD/win32/app/OXTablet.exe"
fi

if ox_stage_wanted wine32; then
    step "the i686 Qt tests of the Windows code under 32-bit Wine"
    ox_wine_qt_tests "$BUILD/win32"
fi

step "$(ox_stages_summary)"
