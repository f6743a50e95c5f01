#!/usr/bin/env bash
# Builds Qt 6 for Windows (Core, Gui, Widgets, Test and the platform plugins
# the program loads) from Debian's own qt6-base source with the mingw-w64
# cross compilers, using the Linux Qt's moc, uic and rcc as host tools.
# The result is cached outside the source tree, keyed by this recipe, so a
# machine builds it once. Prints the install prefix on its last line; what
# it does meanwhile goes to a log file, named on stderr at the start, and
# stderr shows the steps done of the steps to do with the time so far.
#   windows/build_qt.sh [CACHE_ROOT]   (default ~/.cache/tallyvane)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/tallyvane}
# JOBS as ./dev.sh chooses it (the cores, fewer where memory is short), or
# else every core.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The recipe's name: change it whenever what this script builds changes, so
# that machines build the new recipe instead of using an old result.
key=qt6.4.2-mingw-r2
prefix="$cache_root/qt6-win64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/qt6-win64-build-$key"
mkdir -p "$work"
cd "$work"
log="$cache_root/qt6-win64-$key.log"
started=$SECONDS
: >"$log"
say() { echo "Qt for Windows: $*" >&2; }
elapsed() { printf '%d:%02d' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }
say "built once for this machine (about 45 minutes on two cores), then cached in $prefix"
say "the whole log is in $log"
# A failed step says so with the end of the log; nothing else of the log is
# shown (apt's and dpkg-source's notices, CMake's lists are expected there).
trap 'status=$?; [ "$status" -eq 0 ] || { say "failed after $(elapsed); the end of $log:"; tail -n 30 "$log" >&2; }' EXIT

# The source package, through a private source list made from the system's
# own (same mirrors, same suite), so the system's configuration is left as it
# is.
if [ ! -d src ]; then
  say "fetching Debian's qt6-base source"
  apt_dir="$work/apt"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list \
      >"$apt_dir/sources/main.list"
  fi
  apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
  apt-get "${apt_opts[@]}" update >>"$log" 2>&1
  rm -rf fetch && mkdir fetch
  (cd fetch && apt-get "${apt_opts[@]}" source --only-source \
    "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >>"$log" 2>&1)
  mv fetch/qt6-base-*/ src
  rm -rf fetch
fi

# Debian's source leaves out the Wintab header (its licence permits no
# changes), so the Windows plugin is built without graphics-tablet input,
# which a calculator does not use; only that plugin's sources (which the
# Direct2D plugin builds too) are touched.
plugins=src/src/plugins/platforms
sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' \
  "$plugins/windows/CMakeLists.txt" "$plugins/direct2d/CMakeLists.txt"
{ grep -rl 'QT_CONFIG(tabletevent)' "$plugins/windows" "$plugins/direct2d" ||
  true; } | xargs -r sed -i 's/QT_CONFIG(tabletevent)/0 \/\* no Wintab \*\//'

host_cmake=$(dirname "$(dirname "$(readlink -f \
  /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6Config.cmake)")")

# The DLLs name no folder of the machine that built them: a source file's
# name (as an assertion's or a warning's text gives it) is written from the
# top of Qt's source instead.
prefix_maps="-ffile-prefix-map=$work/src=qt6-base -ffile-prefix-map=$work/build=qt6-base-build"
if [ ! -f build/build.ninja ]; then
  say "configuring ($(elapsed))"
  cmake -S src -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DCMAKE_C_FLAGS="$prefix_maps" -DCMAKE_CXX_FLAGS="$prefix_maps" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_GENERATE_SBOM=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_sql_sqlite=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_androiddeployqt=OFF -DFEATURE_designer=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON \
    -DINPUT_optimize_size=OFF >>"$log" 2>&1
fi
# Ninja's "[done/total]" lines go to the log; stderr gets one line a
# minute (and the last), so a long build is seen to move.
cmake --build build -j "$jobs" 2>&1 | tee -a "$log" | {
  last=-60
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    if [ $((SECONDS - last)) -ge 60 ] ||
      [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ]; then
      last=$SECONDS
      say "${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} steps, $(elapsed)"
    fi
  done
}
say "installing ($(elapsed))"
rm -rf "$prefix"
cmake --install build --prefix "$prefix" >>"$log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"  # the sources and objects are not needed again
say "done in $(elapsed)"
echo "$prefix"
