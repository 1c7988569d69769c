#!/usr/bin/env bash
# A game that saves in every frame is killed again and again. It never starts with less than it had saved.
source "$(dirname "$0")/common.bash"

coins=0
for round in $(seq 12); do
  coproc GAME { exec "$bin/zandorell-drive" --home home --server off 2>/dev/null; }
  game=$GAME_PID
  {
    echo start
    for i in $(seq 400); do printf 'sync coin %d\nwait 0.02\n' $((coins + i)); done
  } >&"${GAME[1]}"
  # Each change takes two answers. The last but one state is on the disk when its successor has been answered.
  changes=$((3 + round))
  for _ in $(seq $((1 + 2 * changes))); do read -r -u "${GAME[0]}"; done
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true

  found=$(printf 'start\nstate\n' | "$bin/zandorell-drive" --home home --server off 2>/dev/null | grep -oP '"coin":\K[0-9]+') ||
    fail "round $round started empty"
  ((found >= coins + changes - 2)) || fail "round $round went back from $((coins + changes)) to $found"
  coins=$found
done
