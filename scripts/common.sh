# Shared by run.sh, test.sh and scripts/stress-tests.sh: package installation, the build trees of the
# test suites and the Wine prefix of the Windows tests.
# shellcheck shell=bash

OX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OX_JOBS=${OX_JOBS:-$(nproc)}
OX_BUILD=${OX_BUILD:-$OX_ROOT/build}
OX_WINE=/usr/lib/wine/wine64
OX_WINESERVER=/usr/lib/wine/wineserver
# Paths under the checkout are hashed relative to the build folder, so every clone and work tree shares
# one compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$OX_ROOT}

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

# ---- the Wine prefix of the Windows tests

# ox_wine_prefix <folder> [new]: exports WINEPREFIX=<folder> and makes it a prefix that is ready for
# the tests, building it when it is new, when its set-up never finished, or when "new" asks for a fresh
# one. Ready means: wineboot and every process it started have ended, the server has written the
# registry to disk, and Wine's null display driver is chosen (there is no display here; the driver is
# read when the server starts).
ox_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all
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
        "$OX_WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
        "$OX_WINESERVER" -w
    } > "$log" 2>&1 || {
        cat "$log"
        return 1
    }
    if ! grep -q '^"Graphics"="null"' "$WINEPREFIX/user.reg" 2> /dev/null; then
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
