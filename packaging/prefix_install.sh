#!/usr/bin/env bash
# Installs a build into a prefix, and takes it out again.
#   prefix_install.sh install BUILD_FOLDER PREFIX
#   prefix_install.sh uninstall PREFIX
# An install keeps, inside the prefix, the list of what it put there and of
# the folders it made (CMake's own list is the build folder's, and the next
# install into another prefix writes over it). An uninstall removes exactly
# those files and then those folders that are left empty; anything else in
# the prefix, the program's settings file among it, stays.
set -euo pipefail
MANIFEST=share/tallyvane/installed-files.txt

case "${1:-}" in
  install)
    build=${2:?build folder}
    prefix=$(realpath -m "${3:?prefix}")
    # The folders there are now: those the install adds are its own.
    before=$(mktemp)
    trap 'rm -f "$before"' EXIT
    { [ -d "$prefix" ] && find "$prefix" -type d; } | sort >"$before" || true
    cmake --install "$build" --prefix "$prefix"
    mkdir -p "$prefix/$(dirname "$MANIFEST")"
    {
      awk '{ print "file " $0 }' "$build/install_manifest.txt"
      echo "file $prefix/$MANIFEST"
      # Deepest first, so that a folder goes after what it held.
      find "$prefix" -type d | sort | comm -13 "$before" - | sort -r |
        sed 's/^/folder /'
    } >"$prefix/$MANIFEST.new"
    # An install over an earlier one keeps the folders that one made.
    if [ -f "$prefix/$MANIFEST" ]; then
      grep '^folder ' "$prefix/$MANIFEST" >>"$prefix/$MANIFEST.new" || true
    fi
    sort -u -r "$prefix/$MANIFEST.new" | sort -s -k1,1 >"$prefix/$MANIFEST"
    rm -f "$prefix/$MANIFEST.new"
    echo "Installed into $prefix (./dev.sh uninstall $prefix takes it out)"
    ;;
  uninstall)
    prefix=$(realpath -m "${2:?prefix}")
    list=$prefix/$MANIFEST
    [ -f "$list" ] || { echo "Nothing of Tallyvane's is installed in $prefix" >&2; exit 1; }
    mapfile -t entries <"$list"
    for entry in "${entries[@]}"; do
      path=${entry#* }
      # Only what lies inside the prefix, and never a folder through a link.
      case "$path" in "$prefix"/*) ;; *) continue ;; esac
      [ "${entry%% *}" = file ] || continue
      if [ -f "$path" ] || [ -L "$path" ]; then rm -f -- "$path"; fi
    done
    for entry in "${entries[@]}"; do
      path=${entry#* }
      case "$path" in "$prefix"/*) ;; *) continue ;; esac
      [ "${entry%% *}" = folder ] || continue
      [ -d "$path" ] && [ ! -L "$path" ] && rmdir -- "$path" 2>/dev/null || true
    done
    echo "Removed Tallyvane from $prefix"
    ;;
  *)
    echo "usage: $0 install BUILD_FOLDER PREFIX | uninstall PREFIX" >&2
    exit 2
    ;;
esac
