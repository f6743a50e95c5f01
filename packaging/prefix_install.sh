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
    # The folders this install made, and those an earlier install into the
    # same prefix made; deepest first, so that each goes after what it held.
    folders=$( {
      find "$prefix" -type d | sort | comm -13 "$before" -
      [ ! -f "$prefix/$MANIFEST" ] || sed -n 's/^folder //p' "$prefix/$MANIFEST"
    } | sort -u -r)
    {
      awk '{ print "file " $0 }' "$build/install_manifest.txt"
      echo "file $prefix/$MANIFEST"
      [ -z "$folders" ] || sed 's/^/folder /' <<<"$folders"
    } >"$prefix/$MANIFEST.new"
    mv "$prefix/$MANIFEST.new" "$prefix/$MANIFEST"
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
