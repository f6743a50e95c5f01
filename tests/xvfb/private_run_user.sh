# Sourced first by every real-window script, with no arguments, so that it
# can start the script again with its own arguments.
# The instance lock lives in ~/.local/state/tallyvane (the home from the
# password database), the same for every copy of the user's: as root, each
# test gets a private folder there of its own, so tests can run side by side
# and beside a calculator that is already open. It also gets a process namespace of its
# own: when the script ends, everything it started ends with it (session
# buses and the services they start would otherwise outlive it).
if [ "$(id -u)" -eq 0 ] && [ -z "${TV_PRIVATE_RUN_USER:-}" ] &&
  command -v unshare >/dev/null; then
  export TV_PRIVATE_RUN_USER=1
  exec unshare --mount --propagation private --pid --fork --kill-child \
    --mount-proc bash "$0" "$@"
fi
if [ -n "${TV_PRIVATE_RUN_USER:-}" ]; then
  tv_lock_folder="$(getent passwd 0 | cut -d: -f6)/.local/state/tallyvane"
  mkdir -p -m 700 "$tv_lock_folder"
  mount -t tmpfs -o mode=700,size=1m tmpfs "$tv_lock_folder"
  # Session buses and the services they start look for the runtime folder.
  mkdir -p /run/user
  mount -t tmpfs -o mode=755,size=16m tmpfs /run/user
  mkdir -m 700 /run/user/0
fi
