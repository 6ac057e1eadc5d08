#!/usr/bin/env bash
# What the game does when it cannot start as asked: each case gives its exit status and a line
# of what it prints.
#   setup_failures_test.sh GAME DATA_FOLDER
set -uo pipefail
game=$1
data=$2
failed=0

expect() {
  local status=$1 wanted=$2; shift 2
  local out code
  out=$("$@" 2>&1)
  code=$?
  if [ "$code" -ne "$status" ] || ! grep -q -- "$wanted" <<<"$out"; then
    echo "FAILED: $* gave $code (wanted $status, with \"$wanted\")"; tail -5 <<<"$out"; failed=1
  fi
}

rm -rf "$data" && mkdir -p "$data"
# SDL keeps the D-Bus connection it makes for a display until the process ends; in sanitizer
# builds the leak checker would report what libdbus holds then.
printf 'leak:libdbus-1.so\n' >"$data/display.supp"
expect 1 "^game: .*/proc/boxfight-shots" "$game" --headless --frames 5 --screenshots /proc/boxfight-shots --data-dir "$data"
expect 0 "running headless" env SDL_VIDEODRIVER=no-such-driver DISPLAY=:0 LSAN_OPTIONS=suppressions="$data/display.supp" \
  "$game" --frames 5 --data-dir "$data"
expect 2 '^game: --frames: .*"abc"' "$game" --frames abc
expect 2 '^game: --lang: .*"--data-dir"' "$game" --lang --data-dir "$data"
expect 0 "ran 10 frames" "$game" --headless --frames=10 --data-dir "$data"
expect 0 "^  --seed" "$game" --help
exit $failed
