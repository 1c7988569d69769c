#!/usr/bin/env bash
# The clock jumps both ways, by minutes and by decades: at home, amid a level, after a win and between two starts.
# Levels can still be won, and lives stay within their bounds and come back.
source "$(dirname "$0")/common.bash"

runs=$(sized 2 24)
rounds=$(sized 3 10)
HOUR=3600 DAY=86400 YEAR=$((365 * 86400))
JUMPS=(61 $HOUR $((13 * HOUR)) $DAY $((3 * DAY)) $((8 * DAY)) $((40 * DAY)) $YEAR $((15 * YEAR)) $((50 * YEAR)))
ZONES=(UTC Asia/Tokyo America/Los_Angeles Pacific/Kiritimati Australia/Lord_Howe)

run() {
  local seed=$1 offset=0 round first=$((20 + $1 % 2 * 62))
  RANDOM=$seed
  # Never back to before 1970.
  jump() {
    local seconds=$((${JUMPS[RANDOM % ${#JUMPS[@]}]} * (RANDOM % 2 * 2 - 1)))
    ((offset + seconds > -56 * YEAR)) || seconds=$((-seconds))
    offset=$((offset + seconds))
    lines "away $seconds"
  }
  {
    lines "sync lv $first" 'sync heart 2'
    for round in $(seq "$rounds"); do
      lines 'standin ads fill' 'proceed home' && jump
      lines 'proceed home' 'proceed level' 'autoplay 5' && jump
      # Leaving the level costs a life.
      ((round % 2 == 0)) || lines 'proceed home'
      lines win && jump
      lines 'proceed home' state && jump
      ((round % 3 != 0)) || lines "$NO_PROBLEMS" restart
    done
    lines 'proceed home' "away $((2 * HOUR))" 'wait 2' 'expect state /sync/heart 5' \
      "expect state /sync/lv $((first + rounds))" "$NO_PROBLEMS"
  } | drive "clock$seed" --seed $((100 * seed)) --zone "${ZONES[seed % ${#ZONES[@]}]}" --now 2026-11-20T23:30:00
  ! numbers "clock$seed" heart | grep -vx '[0-5]' || fail "lives out of bounds with seed $seed"
}

each "$runs" run
echo "clock: $((runs * rounds * 4)) jumps of up to 50 years in $SECONDS s; every level won, lives came back, no problems"
