# Shared by run.sh, test.sh and scripts/stress-tests.sh: package installation, the build trees of the
# test suites and the Wine prefix of the Windows tests.
# shellcheck shell=bash

OX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OX_JOBS=${OX_JOBS:-$(nproc)}
OX_BUILD=${OX_BUILD:-$OX_ROOT/build}
OX_WINE=/usr/lib/wine/wine64
OX_WINE32=/usr/lib/wine/wine
OX_WINESERVER=/usr/lib/wine/wineserver
# Paths under the checkout are hashed relative to the build folder, so every clone and work tree shares
# one compiler cache. With debug information ccache also hashes the build folder's absolute path unless told
# not to, and then a clone elsewhere never hits.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$OX_ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}

# Packages the program needs to build and run.
OX_RUN_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config python3
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    fonts-dejavu-core fonts-noto-cjk xvfb xauth
)
# Further packages of the test run: test frameworks, sanitizers, fuzzing, the Windows cross build.
OX_TEST_PACKAGES=(
    googletest libbenchmark-dev clang libclang-rt-14-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
    wine64 g++-multilib libxml2-utils xz-utils
)

# 32-bit Wine, for the i686 build's Qt tests and OXTablet.exe (installed by ox_install_wine32).
OX_WINE32_PACKAGES=(wine32:i386)

ox_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ox_install_packages <package>...: installs the ones that are missing.
ox_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "== installing: ${missing[*]}"
        ox_sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        ox_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# ---- the stages of test.sh, and the ones skipped by name

OX_STAGES=(native tsan fuzz win64 winqt win32 wine32)
OX_SKIPPED_STAGES=()

# ox_stages_parse "<stage> ...": the stages to skip (names separated by spaces or commas); an unknown
# name ends the run, so that a misspelt one does not run a stage that was meant to be skipped.
ox_stages_parse() {
    local name
    for name in ${1//,/ }; do
        if [[ " ${OX_STAGES[*]} " != *" $name "* ]]; then
            echo "OX_SKIP_STAGES names no stage \"$name\"; the stages are: ${OX_STAGES[*]}" >&2
            exit 1
        fi
        OX_SKIPPED_STAGES+=("$name")
    done
}

ox_stage_wanted() {
    [[ " ${OX_SKIPPED_STAGES[*]} " != *" $1 "* ]]
}

# ox_stage_missing "<stage> ..." <what is missing> <how to get it>: ends the run, saying what the stages
# lack, how to get it, and the variable that skips them.
ox_stage_missing() {
    local skip=("${OX_SKIPPED_STAGES[@]}") name label="stage $1"
    [[ $1 == *" "* ]] && label="stages ${1// / and }"
    for name in $1; do
        ox_stage_wanted "$name" && skip+=("$name")
    done
    {
        echo
        echo "======== the $label cannot run on this machine: $2"
        echo "   To run it: $3."
        echo "   To skip it: OX_SKIP_STAGES=\"${skip[*]}\" $0"
    } >&2
    exit 1
}

# The last line of a run: all passed, and which stages were skipped as asked.
ox_stages_summary() {
    if [ ${#OX_SKIPPED_STAGES[@]} -eq 0 ]; then
        echo "all tests passed"
    else
        echo "all tests passed except the stages skipped as asked by OX_SKIP_STAGES: ${OX_SKIPPED_STAGES[*]}"
    fi
}

# ox_probe_32bit: true when the kernel runs a 32-bit program (some kernels run none, and then no 32-bit
# Wine either); otherwise false with the reason in OX_PROBE_32BIT_ERROR.
ox_probe_32bit() {
    local dir
    dir=$(mktemp -d)
    printf 'int main(void) { return sizeof(void *) == 4 ? 0 : 1; }\n' > "$dir/probe.c"
    OX_PROBE_32BIT_ERROR=
    if ! OX_PROBE_32BIT_ERROR=$(gcc -m32 -static "$dir/probe.c" -o "$dir/probe" 2>&1); then
        OX_PROBE_32BIT_ERROR="gcc -m32 could not build it: $OX_PROBE_32BIT_ERROR"
    elif ! OX_PROBE_32BIT_ERROR=$("$dir/probe" 2>&1); then
        OX_PROBE_32BIT_ERROR=${OX_PROBE_32BIT_ERROR:-it did not end with success}
        OX_PROBE_32BIT_ERROR=${OX_PROBE_32BIT_ERROR##*: }
    else
        OX_PROBE_32BIT_ERROR=
    fi
    rm -rf "$dir"
    [ -z "$OX_PROBE_32BIT_ERROR" ]
}

# ox_install_wine32: Debian's 32-bit Wine, after the i386 architecture is added (call ox_probe_32bit first).
ox_install_wine32() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "== adding the i386 architecture for 32-bit Wine"
        ox_sudo dpkg --add-architecture i386
    fi
    ox_install_packages "${OX_WINE32_PACKAGES[@]}"
}

# ox_configure <build dir> <cmake arguments>...: configures once, reconfigures when asked.
ox_configure() {
    local dir=$1
    shift
    mkdir -p "$dir"
    cmake -S "$OX_ROOT" -B "$dir" -G Ninja \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" > "$dir/configure.log" 2>&1 || {
        cat "$dir/configure.log"
        return 1
    }
}

# ---- a program on a private X server (run.sh on a machine without a display)

# ox_run_under_xvfb <picture tool> <program> [argument]...: starts Xvfb on a free display, says which
# one, how to end the program and how to take a picture of that screen (<picture tool> --screen
# <file>), runs the program there in the foreground and stops the server when the program ends,
# also after Ctrl+C. Returns the program's status. The server takes only clients that show its
# cookie, a random one in an authority file that only this user can read (XAUTHORITY for the
# program and in the picture command): no other user's program sees the screen or sends input.
# From the moment its folder exists, the server and the folder go whatever ends the function: the
# program's end, a failure, an exit of the shell, or Ctrl+C (INT), TERM or HUP before the program
# runs (the shell then ends by that signal, status 130, 143 or 129). While the program runs, Ctrl+C
# ends the program only; TERM or HUP sent to the shell alone act when the program has ended. The
# caller's traps are put back at the end, and the caller's EXIT command still runs at an exit.
ox_run_under_xvfb() {
    local xvfb_tool=$1 xvfb_program=$2
    shift 2
    _ox_xvfb_caller_traps=$(trap -p EXIT INT TERM HUP)
    _ox_xvfb_caller_exit=$(_ox_trap_command "$(trap -p EXIT)")
    _ox_xvfb_folder=
    _ox_xvfb_server=
    unset _ox_xvfb_job_before
    trap '_ox_xvfb_cleanup; eval "$_ox_xvfb_caller_exit"' EXIT
    trap '_ox_xvfb_signalled INT; return 130' INT
    trap '_ox_xvfb_signalled TERM; return 143' TERM
    trap '_ox_xvfb_signalled HUP; return 129' HUP
    # mktemp makes the folder for this user alone (rwx------).
    _ox_xvfb_folder=$(mktemp -d "${TMPDIR:-/tmp}/oxtablet-xvfb-XXXXXX") || {
        _ox_xvfb_finish
        return 1
    }
    local xvfb_auth="$_ox_xvfb_folder/Xauthority"
    # One MIT-MAGIC-COOKIE-1 entry for any display of this machine: the number is known only once
    # the server has taken one. The server reads every cookie of the file. The file is made empty
    # first, so that xauth has nothing to say about a file it would create.
    local xvfb_cookie
    xvfb_cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    if [ ${#xvfb_cookie} -ne 32 ] || ! (umask 077 && : > "$xvfb_auth" &&
        echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31  0010 $xvfb_cookie" |
        xauth -q -f "$xvfb_auth" nmerge -); then
        echo "no cookie for the X server (xauth, package xauth)" >&2
        _ox_xvfb_finish
        return 1
    fi
    # Xvfb writes the number of the display it took to descriptor 3 once it accepts clients. A signal
    # between its start and the next line still finds it, as the last background job.
    _ox_xvfb_job_before=${!:-}
    Xvfb -displayfd 3 -auth "$xvfb_auth" -screen 0 1920x1080x24 -nolisten tcp 3> "$_ox_xvfb_folder/display" \
        2> "$_ox_xvfb_folder/xvfb.log" &
    _ox_xvfb_server=$!
    local xvfb_waited=0
    until [ -s "$_ox_xvfb_folder/display" ]; do
        if ! kill -0 "$_ox_xvfb_server" 2> /dev/null || [ $xvfb_waited -ge 200 ]; then
            echo "Xvfb did not start:" >&2
            cat "$_ox_xvfb_folder/xvfb.log" >&2
            _ox_xvfb_finish
            return 1
        fi
        sleep 0.1
        xvfb_waited=$((xvfb_waited + 1))
    done
    local xvfb_display
    xvfb_display=":$(head -n1 "$_ox_xvfb_folder/display")"
    echo "== no display: running $(basename "$xvfb_program") under Xvfb on display $xvfb_display, which shows" \
        "nothing here. Ctrl+C ends it; a picture of its screen: XAUTHORITY=$xvfb_auth DISPLAY=$xvfb_display" \
        "$xvfb_tool --screen oxtablet.png"
    # Ctrl+C ends the program; the shell goes on to stop the server (which ignores Ctrl+C, as a
    # background job of a script does).
    trap : INT
    local xvfb_status=0
    XAUTHORITY=$xvfb_auth DISPLAY=$xvfb_display "$xvfb_program" "$@" || xvfb_status=$?
    _ox_xvfb_finish
    return $xvfb_status
}

# The command of a `trap -p` line (empty for none).
_ox_trap_command() {
    [ -n "$1" ] || return 0
    local -a words
    eval "words=($1)"
    printf '%s' "${words[2]}"
}

# Stops ox_run_under_xvfb's server (also one started just before its number was kept) and removes
# its folder. Runs again harmlessly: at the end, on a signal and at an exit.
_ox_xvfb_cleanup() {
    local server=${_ox_xvfb_server:-}
    if [ -z "$server" ] && [ -n "${_ox_xvfb_job_before+set}" ] && [ "${!:-}" != "$_ox_xvfb_job_before" ]; then
        server=$!
    fi
    if [ -n "$server" ]; then
        kill "$server" 2> /dev/null || true
        wait "$server" 2> /dev/null || true
    fi
    if [ -n "${_ox_xvfb_folder:-}" ]; then
        rm -rf "$_ox_xvfb_folder"
    fi
    _ox_xvfb_server=
    _ox_xvfb_folder=
    unset _ox_xvfb_job_before
}

# The cleanup, and the caller's traps back.
_ox_xvfb_finish() {
    _ox_xvfb_cleanup
    trap - EXIT INT TERM HUP
    eval "$_ox_xvfb_caller_traps"
}

# _ox_xvfb_signalled <signal>: a signal before the program runs: the cleanup, then the signal again
# with the caller's traps, so that the shell ends by it as it would have without this function.
_ox_xvfb_signalled() {
    _ox_xvfb_finish
    kill -s "$1" "$BASHPID"
}

# ---- the build trees of the test suites

# Native build under AddressSanitizer and UndefinedBehaviorSanitizer: every test and the benchmarks.
ox_build_native() {
    ox_configure "$OX_BUILD/asan" -DCMAKE_BUILD_TYPE=Debug -DOX_SANITIZE=address,undefined -DOX_BENCH=ON
    cmake --build "$OX_BUILD/asan" -j "$OX_JOBS"
}

# ThreadSanitizer build of the threaded tests (ctest label "threaded").
ox_build_tsan() {
    ox_configure "$OX_BUILD/tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_SANITIZE=thread
    cmake --build "$OX_BUILD/tsan" --target ox_threaded_tests -j "$OX_JOBS"
}

# The libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer), Qt readers included.
ox_build_fuzz() {
    CC=clang CXX=clang++ ox_configure "$OX_BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_FUZZ=ON -DOX_TESTS=OFF \
        -DOX_WITH_QT=ON
    cmake --build "$OX_BUILD/fuzz" --target ox_fuzz_targets -j "$OX_JOBS"
}

# Windows x86_64 cross build: the Qt-free parts, Stylink.dll and their tests.
ox_build_win64() {
    ox_configure "$OX_BUILD/win64" -DCMAKE_TOOLCHAIN_FILE="$OX_ROOT/cmake/toolchains/mingw-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DOX_WITH_QT=OFF
    cmake --build "$OX_BUILD/win64" -j "$OX_JOBS"
}

# ox_win_arch <i686|x86_64>: OX_WIN_ARCH and the settings of one Windows build of OXTablet.exe and of the Qt tests of
# its Windows code: OX_WIN_BUILD (its build folder: win32 for i686, winqt for x86_64), OX_WIN_TRIPLET (the
# mingw-w64 target), OX_WIN_WINE (the Wine loader that runs it), OX_WIN_QT_PREFIX and OX_WIN_QT_ARCHIVE
# (the cross-built Qt, installed or as the archive; OX_QT_MINGW_PREFIX and OX_QT_MINGW_ARCHIVE for i686,
# OX_QT_MINGW64_PREFIX and OX_QT_MINGW64_ARCHIVE for x86_64).
ox_win_arch() {
    OX_WIN_ARCH=$1
    case $1 in
    i686)
        OX_WIN_BUILD=$OX_BUILD/win32 OX_WIN_TRIPLET=i686-w64-mingw32 OX_WIN_WINE=$OX_WINE32
        OX_WIN_QT_PREFIX=${OX_QT_MINGW_PREFIX:-/opt/qt5-mingw32}
        OX_WIN_QT_ARCHIVE=${OX_QT_MINGW_ARCHIVE:-$OX_ROOT/../shared/toolchains/qt5.15.8-mingw32-i686.tar.xz}
        ;;
    x86_64)
        OX_WIN_BUILD=$OX_BUILD/winqt OX_WIN_TRIPLET=x86_64-w64-mingw32 OX_WIN_WINE=$OX_WINE
        OX_WIN_QT_PREFIX=${OX_QT_MINGW64_PREFIX:-/opt/qt5-mingw64}
        OX_WIN_QT_ARCHIVE=${OX_QT_MINGW64_ARCHIVE:-$OX_ROOT/../shared/toolchains/qt5.15.8-mingw64-x86_64.tar.xz}
        ;;
    *)
        echo "no Windows build for the architecture \"$1\" (i686 or x86_64)" >&2
        return 1
        ;;
    esac
}

# ox_win_arch_argument <default> [argument]: ox_win_arch of a script's first argument when it names an
# architecture (true: the script drops it), else of the default (false); OX_WIN_ARCH is the one chosen.
ox_win_arch_argument() {
    case ${2:-} in
    i686 | x86_64) ox_win_arch "$2" ;;
    *)
        ox_win_arch "$1"
        return 1
        ;;
    esac
}

# ox_cross_qt_available <i686|x86_64>: true when the cross-built Qt is installed or its archive is there.
ox_cross_qt_available() {
    ox_win_arch "$1" && { [ -f "$OX_WIN_QT_PREFIX/lib/cmake/Qt5/Qt5Config.cmake" ] || [ -f "$OX_WIN_QT_ARCHIVE" ]; }
}

# ox_install_cross_qt <i686|x86_64>: installs the cross-built Qt from its archive unless it is installed,
# and says which Qt the build uses. The archive holds the prefix's folder (qt5-mingw32, qt5-mingw64).
ox_install_cross_qt() {
    ox_win_arch "$1" || return 1
    local prefix=$OX_WIN_QT_PREFIX
    if [ ! -f "$prefix/lib/cmake/Qt5/Qt5Config.cmake" ]; then
        echo "-- installing the cross-built Qt for $1 from $OX_WIN_QT_ARCHIVE"
        ox_sudo mkdir -p "$(dirname "$prefix")"
        ox_sudo tar -C "$(dirname "$prefix")" -xJf "$OX_WIN_QT_ARCHIVE"
        if [ ! -f "$prefix/lib/cmake/Qt5/Qt5Config.cmake" ]; then
            echo "the archive $OX_WIN_QT_ARCHIVE did not give a Qt in $prefix" >&2
            return 1
        fi
        echo "Qt 5.15.8 for $1 mingw-w64 (posix), installed from $OX_WIN_QT_ARCHIVE" | ox_sudo tee "$prefix/ORIGIN" > /dev/null
    fi
    local version
    version=$(sed -n 's/^set(PACKAGE_VERSION "*\([0-9.]*\)"*)/\1/p' "$prefix/lib/cmake/Qt5/Qt5ConfigVersion.cmake")
    echo "-- Qt $version in $prefix: $(cat "$prefix/ORIGIN" 2> /dev/null || echo "origin not recorded")"
}

# ox_build_win32 <Qt prefix>: Windows i686 cross build of OXTablet.exe against the cross-built Qt, with
# the Qt tests of the Windows code (only those: the rest of the suite runs natively and in win64).
# Everything is built: the product's link check.
ox_build_win32() {
    local stylink_x64=()
    # No 64-bit Stylink is built here: the diagnosis learns the digest of the x86_64 build's.
    [ -f "$OX_BUILD/win64/wintab/Stylink.dll" ] &&
        stylink_x64=(-DOX_STYLINK_X64_LIBRARY="$OX_BUILD/win64/wintab/Stylink.dll")
    ox_configure "$OX_BUILD/win32" -DCMAKE_TOOLCHAIN_FILE="$OX_ROOT/cmake/toolchains/mingw-i686.cmake" \
        -DCMAKE_PREFIX_PATH="$1" -DCMAKE_BUILD_TYPE=Release -DOX_TESTS=ON -DOX_WINDOWS_QT_TESTS=ON \
        "${stylink_x64[@]}"
    cmake --build "$OX_BUILD/win32" -j "$OX_JOBS"
}

# ox_build_winqt <Qt prefix>: Windows x86_64 cross build of OXTablet.exe and the Qt tests of the Windows
# code against the x86_64 cross-built Qt, for 64-bit Wine; only what those tests need is built.
ox_build_winqt() {
    ox_configure "$OX_BUILD/winqt" -DCMAKE_TOOLCHAIN_FILE="$OX_ROOT/cmake/toolchains/mingw-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$1" -DCMAKE_BUILD_TYPE=Release -DOX_TESTS=ON -DOX_WINDOWS_QT_TESTS=ON
    cmake --build "$OX_BUILD/winqt" --target ox_windows_qt_tests -j "$OX_JOBS"
}

# ox_wine_qt_tests <build folder>: a Windows build's Qt tests (ctest label "windows") under the Wine of
# its toolchain (64-bit Wine for x86_64, 32-bit Wine for i686), on a prefix of their own with Wine's
# X11 driver (the tests that post window messages use Qt's Windows platform) on a private X server,
# which the prefix's set-up sees too.
ox_wine_qt_tests() {
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
        set -e
        source '$OX_ROOT/scripts/common.sh'
        OX_WINE_GRAPHICS=x11 ox_wine_prefix '$1/wineprefix'
        ox_wine_start
        trap ox_wine_stop EXIT
        cd '$1' && ctest -L windows -j '$OX_JOBS' --output-on-failure --timeout 600"
}

# ---- the Wine prefix of the Windows tests

# ox_wine_prefix <folder> [new]: exports WINEPREFIX=<folder> and makes it a prefix that is ready for
# the tests, building it when it is new, when its set-up never finished, or when "new" asks for a fresh
# one. Ready means: wineboot and every process it started have ended, the server has written the
# registry to disk, and Wine's display driver is chosen: null (there is no display here), or the one
# OX_WINE_GRAPHICS names (x11 for tests on an X server); the driver is read when the server starts.
# With wine32 installed the prefix is a WoW64 one: 64-bit and 32-bit programs run in it.
ox_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    local graphics=${OX_WINE_GRAPHICS:-null}
    local ready="$WINEPREFIX/.ox-prefix-ready"
    if [ -f "$ready" ] && [ "${2:-}" != new ]; then
        return 0
    fi
    "$OX_WINESERVER" -k 2> /dev/null || true
    "$OX_WINESERVER" -w 2> /dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    local log="$WINEPREFIX.log"
    {
        WINEDLLOVERRIDES="mscoree=;mshtml=" "$OX_WINE" wineboot -i
        "$OX_WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f
        "$OX_WINESERVER" -w
    } > "$log" 2>&1 || {
        cat "$log"
        return 1
    }
    if ! grep -q "^\"Graphics\"=\"$graphics\"" "$WINEPREFIX/user.reg" 2> /dev/null; then
        echo "the Wine prefix $WINEPREFIX was not set up:"
        cat "$log"
        return 1
    fi
    touch "$ready"
}

# ox_wine_start: starts the prefix's server, kept running until ox_wine_stop, and waits until it
# answers a program (its services are up), so that the first test starts on a settled server.
ox_wine_start() {
    ox_wine_stop
    "$OX_WINESERVER" -p
    "$OX_WINE" reg query 'HKCU\Software\Wine\Drivers' /v Graphics > /dev/null 2>&1 || {
        echo "the Wine prefix $WINEPREFIX does not answer"
        return 1
    }
}

ox_wine_stop() {
    "$OX_WINESERVER" -k 2> /dev/null || true
    "$OX_WINESERVER" -w 2> /dev/null || true
}
