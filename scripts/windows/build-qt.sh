#!/usr/bin/env bash
# build-qt.sh: Qt for 64-bit Windows (qtbase with the SQLite driver, and the
# Help library of qttools), cross-built with MinGW-w64 from Debian's own
# source packages, once. It lives outside the project's build folders, in
# ${XDG_CACHE_HOME:-~/.cache}/htmlpallux/qt-VERSION-mingw-w64-HASH, keyed
# by Qt's version and by the hash of this script and the one that fetches
# the sources; a changed recipe builds a new one. Prints that prefix last.
#
# Jobs: PALLUX_JOBS, else the machine's cores capped at 6.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib.sh"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/htmlpallux
jobs=${PALLUX_JOBS:-$(nproc)}
[ "$jobs" -le 6 ] || jobs=6
toolchain=$root/cmake/mingw-w64.cmake

# The version is the host's: the Windows Qt is built from the same Debian
# source, so the host's moc, rcc and uic match it.
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6ConfigVersionImpl.cmake)
[ -n "$qt_version" ] || { echo "No host Qt 6 found (qt6-base-dev)." >&2; exit 1; }
# The toolchain file is read too, but only its compilers and search roots
# matter to Qt; they are named here, so the hash need not include it.
recipe=$(cat "$0" "$root/scripts/windows/fetch-sources.sh" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-w64-$recipe
work=$cache/work-$recipe

mkdir -p "$cache"
# One build at a time, whoever else asks for the same Qt.
exec 9>"$cache/build.lock"
flock 9

if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix" "$work"
mkdir -p "$work"
# Half-built trees of older recipes, and prefixes they left unfinished.
find "$cache" -maxdepth 1 -name 'work-*' ! -name "work-$recipe" -exec rm -rf {} +
for old in "$cache"/qt-*-mingw-w64-*; do
    [ -e "$old/.complete" ] || rm -rf "$old"
done
log=$work/build.log
: >"$log"

timed_phase "Fetching Debian's sources of Qt $qt_version and SQLite (about 65 MB)..."
"$root/scripts/windows/fetch-sources.sh" "$work/src" qt6-base qt6-tools sqlite3
phase_took
qtbase_src=$(echo "$work"/src/qt6-base-*/)
qttools_src=$(echo "$work"/src/qt6-tools-*/)
sqlite_src=$(echo "$work"/src/sqlite3-*/)

# build_quietly DIR LOG: builds DIR with its output in LOG and a progress
# line now and then. Qt's own sources warn by the hundred under MinGW; only
# errors are shown, and the end of LOG on failure.
build_quietly() {
    local status=0
    : >"$2"
    cmake --build "$1" -j"$jobs" 2>&1 | tee -a "$2" | grep --line-buffered -v 'warning:' |
        build_progress /dev/null || status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then
        echo "The build failed; its errors (all of its output is in $2):" >&2
        grep -A3 -e 'error:' -e FAILED "$2" | head -n 40 >&2
        exit "$status"
    fi
}

# ---- SQLite: the amalgamation, made from Debian's tree, as a static library
# with full-text search version 5, which the help's search needs.
timed_phase "Building SQLite for Windows (seconds)..."
mkdir -p "$work/sqlite" "$prefix/lib" "$prefix/include"
(cd "$work/sqlite" && "$sqlite_src/configure" --disable-tcl >>"$log" 2>&1 &&
    make -j"$jobs" sqlite3.c sqlite3.h >>"$log" 2>&1)
x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_FTS3 \
    -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
cp "$work/sqlite/sqlite3.h" "$sqlite_src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$work/sqlite/sqlite3.h" "$prefix/include/"
phase_took

# ---- qtbase, shared, with the host's tools. Features that would pull the
# host's libraries in (pkg-config) or need sources the +dfsg tarball lacks
# (wintab's tablets, bundled SQLite) are off; direct2d stays at its default,
# since without it the Windows platform plugin lacks DirectWrite symbols.
timed_phase "Configuring qtbase for Windows..."
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
cmake -S "$qtbase_src" -B "$work/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPALLUX_WINDOWS_QT="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_pkg_config=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
    -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_libb2=OFF -DFEATURE_system_textmarkdownreader=OFF \
    >>"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
phase_took
timed_phase "Building qtbase for Windows (about 12 min on 2 cores, $jobs jobs here)..."
build_quietly "$work/qtbase" "$work/qtbase-build.log"
cmake --install "$work/qtbase" >>"$log" 2>&1
phase_took

# ---- The Help library alone from qttools: the host's qhelpgenerator makes
# the help files, and Assistant is not wanted.
timed_phase "Building Qt's Help library for Windows (about a minute)..."
sed -i '/add_subdirectory(help)/q' "$qttools_src/src/assistant/CMakeLists.txt"
"$prefix/bin/qt-cmake" -S "$qttools_src" -B "$work/qttools" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_assistant=ON -DFEATURE_linguist=OFF -DFEATURE_designer=OFF \
    -DFEATURE_pixeltool=OFF -DFEATURE_qtdiag=OFF -DFEATURE_qtplugininfo=OFF \
    -DFEATURE_qdbus=OFF -DFEATURE_qev=OFF -DFEATURE_qtattributionsscanner=OFF \
    -DFEATURE_distancefieldgenerator=OFF -DFEATURE_kmap2qmap=OFF \
    -DFEATURE_windeployqt=OFF -DFEATURE_macdeployqt=OFF -DFEATURE_clang=OFF \
    >>"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
build_quietly "$work/qttools" "$work/qttools-build.log"
cmake --install "$work/qttools" >>"$log" 2>&1
phase_took

du -sh "$prefix" | sed 's/^/    Qt for Windows: /'
touch "$prefix/.complete"
# The build tree (about 1.7 GB) is not needed again.
rm -rf "$work"
echo "$prefix"
