#!/usr/bin/env bash
# Builds the Qt that the Windows builds of OXTablet.exe compile and link against, for a machine without
# the prebuilt archives: Qt 5.15.8 (qtbase) for 32-bit (i686) or 64-bit (x86_64) Windows, from Debian's
# source package, with Debian's mingw-w64 posix-thread compilers.
#
#   scripts/build-cross-qt.sh [i686|x86_64] [prefix]
#       i686 (the default) installs to prefix (default /opt/qt5-mingw32), for the stages win32 and wine32;
#       x86_64 to prefix (default /opt/qt5-mingw64), for the stage winqt
#
# OX_JOBS sets the parallel jobs (default: all cores); OX_QT_WORK the work folder (default
# build/cross-qt-<architecture>, about 2 GB while building). The Debian sources come from
# OX_DEBIAN_MIRROR (default deb.debian.org) through a private apt configuration: the system's apt
# sources are left as they are. ./test.sh uses the result when it is given OX_QT_MINGW_PREFIX=<prefix>
# (i686) or OX_QT_MINGW64_PREFIX=<prefix> (x86_64), or when it is at the default.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if ox_win_arch_argument i686 "$@"; then
    shift
fi
arch=$OX_WIN_ARCH
triplet=$OX_WIN_TRIPLET
QT_VERSION=5.15.8
SOURCE_PACKAGE=qtbase-opensource-src
prefix=$(realpath -m "${1:-$OX_WIN_QT_PREFIX}")
work=$(realpath -m "${OX_QT_WORK:-$OX_ROOT/build/cross-qt-$arch}")
mirror=${OX_DEBIAN_MIRROR:-http://deb.debian.org}

step() { echo "== $(date +%H:%M:%S) $*"; }
started=$(date +%s)

ox_install_packages build-essential perl python3 xz-utils \
    "g++-mingw-w64-${arch//_/-}-posix" "gcc-mingw-w64-${arch//_/-}-posix" "binutils-mingw-w64-${arch//_/-}"

step "Debian source package $SOURCE_PACKAGE ($QT_VERSION)"
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$work/download"
cat > "$apt_dir/sources.list" << EOF
deb-src $mirror/debian bookworm main
deb-src $mirror/debian bookworm-updates main
deb-src $mirror/debian-security bookworm-security main
EOF
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" -qq update
(cd "$work/download" && apt-get "${apt_options[@]}" -qq source --download-only "$SOURCE_PACKAGE")
# apt checked the files against the signed source index; the upstream tarball is the same in every
# Debian revision of this Qt version.
orig=$(ls "$work/download/${SOURCE_PACKAGE}_${QT_VERSION}"*.orig.tar.xz 2> /dev/null | head -1)
if [ -z "$orig" ]; then
    echo "no upstream tarball of Qt $QT_VERSION in the source package:" "$work"/download/* >&2
    exit 1
fi
dsc=$(ls "$work/download/${SOURCE_PACKAGE}_"*.dsc | head -1)
debian_version=$(sed -n 's/^Version: //p' "$dsc")
echo "-- $(basename "$orig") (Debian $debian_version)"

step "unpacking"
rm -rf "$work/src" "$work/qt-build"
mkdir -p "$work/src" "$work/qt-build"
tar -C "$work/src" -xJf "$orig"
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -1)

# The win32-g++ mkspec calls <prefix>gcc, <prefix>g++, <prefix>windres ...: the default (win32
# thread model) compilers lack std::mutex, so the names lead to the posix ones.
tools="$work/tools"
rm -rf "$tools"
mkdir -p "$tools"
for tool in /usr/bin/"$triplet"-*; do
    ln -s "$tool" "$tools/$(basename "$tool")"
done
for compiler in gcc g++ c++ cpp; do
    ln -sf "/usr/bin/$triplet-$compiler-posix" "$tools/$triplet-$compiler"
done

step "configure (prefix $prefix)"
(cd "$work/qt-build" && "$source_dir/configure" -xplatform win32-g++ \
    -device-option "CROSS_COMPILE=$tools/$triplet-" -prefix "$prefix" \
    -opensource -confirm-license -release -shared -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz \
    -no-sql-sqlite -no-sql-odbc -no-direct2d -no-feature-tabletevent > "$work/configure.log" 2>&1) || {
    tail -40 "$work/configure.log"
    exit 1
}

step "make -j$OX_JOBS (log: $work/make.log)"
make -C "$work/qt-build" -j "$OX_JOBS" > "$work/make.log" 2>&1 || {
    tail -40 "$work/make.log"
    exit 1
}

step "install"
install_as=()
mkdir -p "$prefix" 2> /dev/null || true
[ -w "$prefix" ] || [ -w "$(dirname "$prefix")" ] || install_as=(ox_sudo)
"${install_as[@]}" make -C "$work/qt-build" install > "$work/install.log" 2>&1 || {
    tail -40 "$work/install.log"
    exit 1
}
echo "Qt $QT_VERSION for $arch mingw-w64 (posix), built by scripts/build-cross-qt.sh from Debian's" \
    "$SOURCE_PACKAGE $debian_version" | "${install_as[@]}" tee "$prefix/ORIGIN" > /dev/null

minutes=$((($(date +%s) - started + 59) / 60))
step "Qt $QT_VERSION installed in $prefix ($minutes min with $OX_JOBS jobs)"
