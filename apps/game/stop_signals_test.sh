#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP in the middle of a level: the game ends its frame, saves and exits
# with 128 + the signal, and its next start reads the saved record without keeping it aside.
#   stop_signals_test.sh GAME DATA_FOLDER
set -euo pipefail
game=$1
data=$2

for signal in INT TERM HUP; do
  rm -rf "$data" && mkdir -p "$data"
  log=$data/run.log
  "$game" --autoplay --frames 100000000 --data-dir "$data/record" >"$log" 2>&1 &
  pid=$!
  for ((tenths = 0; tenths < 600; ++tenths)); do
    grep -q "level 1 started" "$log" && break
    kill -0 "$pid" 2>/dev/null || { echo "SIG$signal: the game ended before the level started"; tail "$log"; exit 1; }
    sleep 0.1
  done
  if ! grep -q "level 1 started" "$log"; then
    kill -s KILL "$pid"; echo "SIG$signal: no level started in a minute"; tail "$log"; exit 1
  fi
  sleep 1
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" -ne "$expected" ] || ! grep -q "record saved" "$log"; then
    echo "SIG$signal: exit status $status (wanted $expected)"; tail -20 "$log"; exit 1
  fi
  next=$("$game" --headless --frames 1 --data-dir "$data/record" 2>&1)
  if ! grep -q "Saved record found" <<<"$next" || grep -q "kept aside" <<<"$next"; then
    echo "SIG$signal: the saved record does not read back"; echo "$next"; exit 1
  fi
  echo "SIG$signal: exit $status, record read back"
done
