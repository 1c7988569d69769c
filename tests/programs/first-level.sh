#!/usr/bin/env bash
# A new player wins the first level with the mouse in a real window, quits, and finds the progress there next time.
source "$(dirname "$0")/common.bash"
# The display's libraries keep memory to the end, where a leak checker can no longer tell whose it is.
export ASAN_OPTIONS=detect_leaks=0

drag() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.3 mousemove "$3" "$4" sleep 0.3 mouseup 1 sleep 1; }
has_won() { grep -qs '"lv":1' home/sync_data home/*/sync_data; }

open_display
"$bin/zandorell" --home home &
game=$!
eventually "no window" find_window
xdotool windowmove "$window" 0 0 windowsize "$window" 562 1000

# The two moves that the hand shows. Until the level takes touches they do nothing, so they are simply repeated.
for _ in $(seq 40); do
  drag 232 420 75 540
  drag 330 420 390 540
  if has_won; then break; fi
done
has_won || fail "the first level was not won"
kill $game
wait $game || fail "the game did not quit cleanly"

printf 'start\nready\nexpect state /sync/lv 1\nexpect problems /problems []\n' | "$bin/zandorell-drive" --home home >answers ||
  fail "the next start lacks the progress: $(cat answers)"
