#!/usr/bin/env bash
# One entry point for building Tallyvane on Debian 12.
#   ./dev.sh run     install what is missing, build, start the calculator
#   ./dev.sh test    install what is missing, build, run every test
#   ./dev.sh check [LABEL...]  the quick loop: build, run those labels' tests
#   ./dev.sh install [PREFIX]  build and install (default prefix ~/.local)
#   ./dev.sh uninstall [PREFIX]  remove what install put there (the
#                    settings file stays)
#   ./dev.sh asan    the tests again in an AddressSanitizer + UBSan build
#   ./dev.sh fuzz    the libFuzzer targets for a bounded time (FUZZ_SECONDS)
#   ./dev.sh bench   the benchmarks (BENCH_RUNS start-ups, 11 by default;
#                    BENCH_BASE=COMMIT starts that commit's build beside)
#   ./dev.sh windows the Windows release zip in dist/ (Qt for Windows is
#                    built once from Debian's source and cached)
#   ./dev.sh windows-test  the Windows build's tests under wine
#   ./dev.sh deb     the Debian package in dist/
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-wayland
  qt6-translations-l10n libgl-dev libxcb1-dev libgtest-dev fonts-ipafont-gothic
  fonts-dejavu-core)
TEST_PACKAGES=(xvfb openbox icewm xfwm4 fluxbox weston xwayland procps xdotool xclip wmctrl
  x11-utils imagemagick desktop-file-utils
  appstream dbus at-spi2-core python3-pyatspi clang-format clang-tidy orca
  speech-dispatcher locales qt6ct)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev xclip)
WINDOWS_PACKAGES=(cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest wine64 fonts-wine
  zip unzip binutils qt6-translations-l10n
  xvfb openbox procps xdotool x11-utils xclip imagemagick
  fonts-ipafont-gothic)
DEB_PACKAGES=(dpkg-dev file lintian)
VERSION=$(sed -n 's/^project(Tallyvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# Parallel jobs: JOBS if set, else one a core, but no more than memory
# holds at about 1.5 GiB a compile job.
if [ -z "${JOBS:-}" ]; then
  JOBS=$(nproc 2>/dev/null || echo 2)
  mem_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)
  if [ -n "$mem_kib" ] && [ $((mem_kib / 1572864)) -lt "$JOBS" ]; then
    JOBS=$((mem_kib / 1572864))
  fi
  [ "$JOBS" -ge 1 ] || JOBS=1
fi
export JOBS
jobs=$JOBS

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Install them as root (su -), then run this again:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  if ! { "${sudo[@]}" apt-get update &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y \
      --no-install-recommends "${missing[@]}"; }; then
    # sudo refused (no password given, not allowed) or apt failed: the one
    # command that does it, for whoever may run it.
    echo "Could not install: ${missing[*]}" >&2
    echo "Install them as root (su -), then run this again:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
}

build() {  # build PRESET
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

run_tests() {  # run_tests PRESET: every test, then what did not run and why
  local status=0
  ctest --preset "$1" -j "$jobs" || status=$?
  bash tests/skip_report.sh "build/$1"
  return "$status"
}

case "${1:-}" in
  run)
    ensure_packages "${BUILD_PACKAGES[@]}"
    build release
    # One copy runs at a time, and a second start ends without a word: say
    # so here when this user's copy holds its lock.
    home=$(getent passwd "$(id -u)" | cut -d: -f6)
    for lock in "$home/.local/state/tallyvane/Kelmarithe.lock" \
      "/tmp/tallyvane-$(id -u)/Kelmarithe.lock"; do
      if [ -f "$lock" ] && [ -O "$lock" ] && ! flock -n "$lock" true 2>/dev/null; then
        echo "Tallyvane is already running for $(id -un): one copy runs at a" \
          "time, so no second window opens. Close the open one first." >&2
        exit 1
      fi
    done
    # Without a session bus the toolkit's D-Bus library would autolaunch one
    # that outlives the program: give it one of its own that ends with it.
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
      exec dbus-run-session -- build/release/app/tallyvane
    fi
    exec build/release/app/tallyvane
    ;;
  install)
    ensure_packages "${BUILD_PACKAGES[@]}"
    build release
    bash packaging/prefix_install.sh install build/release "${2:-$HOME/.local}"
    ;;
  uninstall)
    bash packaging/prefix_install.sh uninstall "${2:-$HOME/.local}"
    ;;
  test)
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build debug
    run_tests debug
    ;;
  check)
    # The quick loop: the debug build and the tests of the labels named
    # (core, profile, launch, app, resources, gui, layout, xvfb), all where
    # none is named.
    ensure_packages "${BUILD_PACKAGES[@]}"
    build debug
    shift
    labels=$(IFS='|'; echo "$*")
    ctest --preset debug -j "$jobs" ${labels:+-L "^($labels)\$"}
    ;;
  asan)
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build asan
    run_tests asan
    ;;
  fuzz)
    ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    build fuzz
    seconds=${FUZZ_SECONDS:-60}
    for target in build/fuzz/fuzz/*_fuzz; do
      corpus="build/fuzz/corpus/$(basename "$target")"
      mkdir -p "$corpus"
      echo "Fuzzing $(basename "$target") for ${seconds}s"
      # Progress lines left out; crashes, reports and the final stats stay.
      "$target" -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 "$corpus" fuzz/seeds/"$(basename "$target")" \
        2>&1 | grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|INITED)'
    done
    ;;
  bench)
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
      "${BENCH_PACKAGES[@]}"
    # The load before anything of ours runs: times in milliseconds are
    # judged only on a machine that is not busy with other work.
    BENCH_LOAD=$(cut -d' ' -f1 /proc/loadavg)
    export BENCH_LOAD
    build bench
    # BENCH_BASE=COMMIT: that commit built too, from its own files, to
    # start beside this one in the same runs.
    base_program=
    if [ -n "${BENCH_BASE:-}" ]; then
      base_src=build/bench-base/src
      rm -rf "$base_src" && mkdir -p "$base_src"
      git archive "$BENCH_BASE" | tar -x -C "$base_src"
      (cd "$base_src" && build bench >/dev/null)
      base_program=$base_src/build/bench/app/tallyvane
    fi
    {
      build/bench/bench/number_text_bench
      BASE_PROGRAM=$base_program BASE_NAME=${BENCH_BASE:-} \
        bench/startup_bench.sh build/bench "${BENCH_RUNS:-11}"
      SILENT_OWNER=build/bench/bench/bench_silent_owner \
        bench/long_number_bench.sh build/bench
    } | tee build/bench/figures.txt
    met=$(grep -c '^goal met:' build/bench/figures.txt || true)
    missed=$(grep -c '^GOAL MISSED:' build/bench/figures.txt || true)
    unjudged=$(grep -c '^not judged:' build/bench/figures.txt || true)
    echo "$met of $((met + missed)) goals met" \
      "$([ "$unjudged" -eq 0 ] || echo "($unjudged times not judged: load $BENCH_LOAD on $(nproc) CPUs)")"
    [ "$missed" -eq 0 ]
    ;;
  windows)
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    TALLYVANE_QT_WINDOWS=$(windows/build_qt.sh | tail -n1)
    export TALLYVANE_QT_WINDOWS
    # A build folder configured against another Qt for Windows (an earlier
    # recipe's) would go on using it: it is configured anew.
    if [ -f build/windows/CMakeCache.txt ] &&
      ! grep -q "^Qt6_DIR:PATH=$TALLYVANE_QT_WINDOWS/" build/windows/CMakeCache.txt; then
      rm -rf build/windows
    fi
    build windows
    stage=build/windows/stage
    rm -rf "$stage" && mkdir -p dist
    cmake --install build/windows --strip \
      --prefix "$stage/Tallyvane-$VERSION-win64" >/dev/null
    # The DLLs come with symbols that no user needs.
    find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip \
      --strip-unneeded {} +
    zip="dist/Tallyvane-$VERSION-win64.zip"
    rm -f "$zip"
    (cd "$stage" && zip -qr9 "../../../$zip" "Tallyvane-$VERSION-win64")
    echo "Wrote $zip"
    ;;
  windows-test)
    "$0" windows
    TALLYVANE_QT_WINDOWS=$(windows/build_qt.sh | tail -n1)
    export TALLYVANE_QT_WINDOWS
    # The widget tests run on the Windows platform (its offscreen twin has
    # no fonts), which needs a display under wine.
    # The display chosen as the real-window tests choose theirs.
    source tests/xvfb/display.sh
    start_xvfb build/windows/xvfb.log || { echo "no X server for wine"; exit 1; }
    xvfb=$X_PID
    # Wine's own first-run set-up, once, on that display (a wine server
    # started without one would keep every later window off the screen),
    # before tests run side by side.
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    export WINEPREFIX=$HOME/.cache/tallyvane/wine WINEDEBUG=-all \
      WINEDLLOVERRIDES="mscoree=;mshtml="
    "$wine" wineboot --init >/dev/null 2>&1
    status=0
    ctest --preset windows -j "$jobs" || status=$?
    "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    kill "$xvfb"
    [ "$status" -eq 0 ] || exit "$status"
    windows/real_window_test.sh "dist/Tallyvane-$VERSION-win64.zip" \
      build/windows/artifacts
    windows/uia_test.sh "dist/Tallyvane-$VERSION-win64.zip" build/windows/bin \
      build/windows/artifacts
    ;;
  deb)
    ensure_packages "${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}"
    # Built with Debian's own hardening flags, as a Debian package is, from
    # a fresh configuration so that they are the ones in force.
    rm -rf build/deb
    DEB_BUILD_MAINT_OPTIONS=hardening=+all
    export DEB_BUILD_MAINT_OPTIONS
    cmake --preset deb \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
    cmake --build --preset deb -j "$jobs"
    mkdir -p dist
    (cd build/deb && cpack -G DEB >/dev/null)
    cp build/deb/tallyvane_*_amd64.deb dist/
    # Every tag lintian has, pedantic ones too; an error or a warning fails.
    deb=$(ls dist/tallyvane_*_amd64.deb)
    lintian -I --pedantic "$deb" | tee build/deb/lintian.txt
    if grep -q '^[EW]:' build/deb/lintian.txt; then
      echo "lintian: errors or warnings in $deb" >&2
      exit 1
    fi
    echo "$deb"
    ;;
  *)
    # The comment block at the top, without its "#".
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 2
    ;;
esac
