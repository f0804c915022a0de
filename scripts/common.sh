# Shared by run.sh and test.sh: package installation and build helpers.
# shellcheck shell=bash

OX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OX_JOBS=${OX_JOBS:-$(nproc)}

# Packages the program needs to build and run.
OX_RUN_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config python3
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    fonts-dejavu-core xvfb xauth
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
