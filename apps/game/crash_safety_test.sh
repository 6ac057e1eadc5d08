#!/usr/bin/env bash
# Kills the game (headless, the bot playing) with SIGKILL at seeded moments and checks that
# every kill leaves a whole record: the next start reads it (nothing is kept aside as damaged),
# shows the level the record holds, and that level never goes back.
#
# Half of the kills fall inside one of the first saves of a run: strace stops the game as it
# enters the save's write of the temporary file, its flush, the rename, or the flush of the
# folder after the rename, and kills it there, before the call runs. The other half fall at a seeded time within
# the length of a run. Runs go in
# chains on their own data folders, the chains in parallel.
#
#   crash_safety_test.sh GAME DIR SEED [KILLS] [CHAINS]
set -euo pipefail
game=$1 dir=$(realpath -m "$2") seed=$3 kills=${4:-50} chains=${5:-5}
frames=2400          # a level won and the next begun, at the bot's pace
killed_frames=12000  # long enough that every kill comes before the end, whatever the pace

fail() {
    echo "crash_safety: $*" >&2
    exit 1
}
command -v strace >/dev/null || fail "strace is needed to kill the game inside a save"

# The level index of the chain's record; 0 before the first save.
level_index() {
    local record=$1/UserData.json
    [ -e "$record" ] || { echo 0; return; }
    local found
    found=$(grep -o '"levelIndex": *[0-9]*' "$record") || fail "$record holds no level index"
    echo "${found##*[ :]}"
}

# Checks the start logged in $2 against the record it began from (level index $3).
check_start() {
    local data=$1 log=$2 index=$3 shown
    if grep -q "kept aside\|is not JSON\|saved record .*: field" "$log"; then
        fail "$log: the record was refused after a kill: $(grep -m1 'saved record' "$log")"
    fi
    ls "$data" | grep -q damaged && fail "$data: a damaged copy was kept aside"
    shown=$(grep -o 'main page shown: level [0-9]*' "$log" | grep -o '[0-9]*$') || return 0
    [ "$shown" -eq $((index + 1)) ] || fail "$log: level $shown shown, the record holds index $index"
}

# One chain: a first run to its end (it times a run), then kills, then a start that reads the
# record the last kill left.
chain() {
    local number=$1 per_chain=$2
    local data=$dir/chain$number
    rm -rf "$data" && mkdir -p "$data"
    RANDOM=$((seed * 101 + number))
    local args=(--autoplay --data-dir "$data" --seed "$((seed + number))")
    local started ended run_ms
    started=$(date +%s%N)
    "$game" "${args[@]}" --frames "$frames" >"$data/run0.log" 2>&1 || fail "$data/run0.log: the first run failed"
    ended=$(date +%s%N)
    run_ms=$(((ended - started) / 1000000))
    [ "$(level_index "$data")" -ge 1 ] || fail "$data/run0.log: the bot won no level, so no progress can be lost"
    local before after kill status
    for ((kill = 1; kill <= per_chain; ++kill)); do
        before=$(level_index "$data")
        local log=$data/run$kill.log
        set +e
        if ((kill % 2)); then
            # A save writes the temporary file, flushes it, renames it over the record and
            # flushes the folder; strace counts only the calls on these paths. A preferences
            # save flushes the folder too, which shifts a flush count by one from there on: the
            # kill still falls on a flush of a save.
            local save=$((1 + RANDOM % 4)) inject
            case $((RANDOM % 4)) in
                0) inject="write:signal=SIGKILL:when=$save" ;;
                1) inject="fsync:signal=SIGKILL:when=$((2 * save - 1))" ;;
                2) inject="rename:signal=SIGKILL:when=$save" ;;
                3) inject="fsync:signal=SIGKILL:when=$((2 * save))" ;;
            esac
            # The group's redirection also takes the shell's own "Killed" notice.
            { strace -f -qq -o /dev/null -P "$data/UserData.json.tmp" -P "$data/UserData.json" -P "$data" \
                -e trace=write,fsync,rename -e inject="$inject" \
                "$game" "${args[@]}" --frames "$killed_frames" >"$log" 2>&1; } 2>/dev/null
            status=$?
        else
            "$game" "${args[@]}" --frames "$killed_frames" >"$log" 2>&1 &
            local pid=$! delay_ms=$((RANDOM * run_ms / 32768))
            sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
            kill -KILL "$pid"
            { wait "$pid"; } 2>/dev/null
            status=$?
        fi
        set -e
        [ "$status" -eq 137 ] || fail "$log: the game was not killed (status $status)"
        check_start "$data" "$log" "$before"
        after=$(level_index "$data")
        [ "$after" -ge "$before" ] || fail "$log: the record went back from level index $before to $after"
    done
    before=$(level_index "$data")
    "$game" "${args[@]}" --frames 30 >"$data/last.log" 2>&1 || fail "$data/last.log: the start after the last kill failed"
    check_start "$data" "$data/last.log" "$before"
    grep -q 'main page shown' "$data/last.log" || fail "$data/last.log: the main page was not shown"
    echo "chain $number: level index $before after $per_chain kills, a run took ${run_ms} ms"
}

pids=()
for ((c = 0; c < chains; ++c)); do
    chain "$c" $(((kills + chains - 1 - c) / chains)) &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1
echo "crash_safety: $kills kills, every record whole and no progress lost"
