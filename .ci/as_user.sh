#!/usr/bin/env bash
# The real-window and screen-reader tests again as an ordinary user, as a
# contributor runs them: a user made for the purpose, with a home of its
# own and a copy of this tree, no XDG_RUNTIME_DIR (runuser opens no log-in
# session) and no sudo. Fails when a test fails or when the run leaves a
# process or a file in /tmp of that user's behind. The user and its home
# are removed afterwards. Needs root.
# Usage: .ci/as_user.sh
set -euo pipefail
cd "$(dirname "$0")/.."
user=tallyvane-ci
home=/home/$user
jobs=${JOBS:-$(nproc)}

if id "$user" >/dev/null 2>&1; then
  pkill -KILL -u "$user" 2>/dev/null || true
  userdel --remove "$user" 2>/dev/null || true
fi
useradd --create-home --home-dir "$home" --shell /bin/bash "$user"
cleanup() {
  pkill -KILL -u "$user" 2>/dev/null || true
  find /tmp -xdev -user "$user" -delete 2>/dev/null || true
  userdel --remove "$user" 2>/dev/null || true
}
trap cleanup EXIT

mkdir "$home/src"
tar --exclude=./build --exclude=./dist -cf - . | tar -C "$home/src" -xf -
chown -R "$user:$user" "$home/src"

as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 JOBS="$jobs" \
    bash -c "cd '$home/src' && $1"
}
leftovers() {
  {
    ps -u "$user" -o args= 2>/dev/null
    find /tmp -xdev -user "$user" 2>/dev/null
  } | sort
}

# What the real-window tests run: the program, what its install puts
# beside it, and the tests' own helper; not the unit tests.
as_user "cmake --preset debug >/dev/null && cmake --build --preset debug -j $jobs --target tallyvane tallyvane_man clipboard_owner"
before=$(leftovers)
status=0
as_user "ctest --preset debug -L xvfb -j $jobs; s=\$?; bash tests/skip_report.sh build/debug; exit \$s" ||
  status=$?
after=$(leftovers)
if [ "$after" != "$before" ]; then
  echo "left behind by the tests as $user:"
  diff <(echo "$before") <(echo "$after") | sed -n 's/^> /  /p'
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
