#!/usr/bin/env bash
# The game is killed at a random moment of saving, playing or buying. Each next start works, and has all that the game
# had reported before, and no purchase twice.
source "$(dirname "$0")/common.bash"

rounds=$(sized 6 167)

# One step of each occupation, the key that it raises, and by how much.
saving() { lines "sync coin $(($1 + 1))" 'wait 0.02'; }
playing() { lines win 'wait 0.02'; }
buying() { lines 'buy zandorell_coins_100' 'wait 2' 'proceed home'; }
OCCUPATIONS=('saving coin 1' 'playing lv 1' 'buying coin 100')

# Kills the game somewhere in its second step or later, having timed the first. One time in five, while it starts.
kill_at_random() {
  local home=$1 seed=$2 began=${EPOCHREALTIME/./} game microseconds=$((RANDOM * 5))
  : >"$home.out"
  "$bin/zandorell-drive" --home "$home" --seed "$seed" "$home.doomed" >>"$home.out" 2>"$home.log" &
  game=$!
  if ((RANDOM % 5 > 0)); then
    until grep -q '"sync"' "$home.out" || ! kill -0 $game 2>/dev/null; do sleep 0.01; done
    microseconds=$(((${EPOCHREALTIME/./} - began) * RANDOM / 32768))
  fi
  sleep "${microseconds}e-6"
  kill -KILL $game 2>/dev/null || fail "$home ended by itself: $(tail -n 3 "$home.log")"
  wait $game 2>/dev/null || true
  ! grep -a -m1 '^{"ok":false' "$home.out" || fail "a command failed while $home"
}

run() {
  local home key gain round step held reported
  read -r home key gain <<<"${OCCUPATIONS[$1 - 1]}"
  RANDOM=$1
  lines 'sync lv 5' 'sync coin 0' 'proceed home' state | drive "$home"
  held=$(last "$home" "$key")
  for round in $(seq "$rounds"); do
    {
      lines 'journal off' 'standin ads no-fill' 'standin billing pay' 'proceed home'
      for ((step = 0; step < 3000; ++step)); do $home $((held + step)) && lines state; done
    } >"$home.doomed"
    kill_at_random "$home" $((2 * round))
    # The kill may have cut the last answer short.
    reported=$(grep -a '"objects":[0-9]*}$' "$home.out" | grep -oP "\"$key\":\\K[0-9]+" | tail -n 1) || reported=$held

    lines 'proceed home' 'wait 5' 'proceed home' state "$NO_PROBLEMS" | drive "$home" --seed $((2 * round + 1))
    held=$(last "$home" "$key")
    ((held == reported || held == reported + gain)) || fail "$home, round $round: $key went from $reported to $held"
  done
  echo "  $home: $rounds kills, $key ended at $held"
}

echo "kills:"
each ${#OCCUPATIONS[@]} run
echo "  $((rounds * ${#OCCUPATIONS[@]})) in $SECONDS s; every start worked, nothing reported was lost"
