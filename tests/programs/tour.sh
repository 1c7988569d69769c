#!/usr/bin/env bash
# A new player's first minutes in a real window, with the mouse: the tutorial, a level lost to the clock and revived
# with an ad, the level left, the shop, the settings and another language; then a restart that keeps all of it.
source "$(dirname "$0")/common.bash"
# The display's libraries keep memory to the end, where a leak checker can no longer tell whose it is.
export ASAN_OPTIONS=detect_leaks=0
width=562 height=1000
# Longer than the second level's clock, for a game on a busy machine may draw less often than it should.
longest_wait=400

# The road, as the driver takes it on a game of the same size. Each `tree` gives the place that the tour then clicks.
road='start
ready
autoplay
ready
wait 130
tree AdButton
tap AdButton
wait 3
tree CloseAd
tap CloseAd
wait 2
tree Setting
tap Setting
wait 1
tree BtnExit
tap BtnExit
wait 1
tree BtnExit
tap BtnExit
wait 1
tree CloseBtn
tap CloseBtn
wait 5
gone ClickMask
wait 2
tree ShopBtn
tap ShopBtn
wait 2
tree HomeBtn
tap HomeBtn
wait 2
tree Setting
tap Setting
wait 1
tree LanguageBtn
tap LanguageBtn
wait 1
tree LanguageItem[3]
tap LanguageItem[3]
wait 2'
# Each answer of `tree` starts with its target's rectangle: left, top, width and height.
mapfile -t places < <(printf '%s\n' "$road" | "$bin/zandorell-drive" --size ${width}x${height} 2>/dev/null |
  sed -n 's/^{"ok":true,"nodes":\[{"path":"[^"]*","components":\[[^]]*\],"rect":\[\([-0-9.]*\),\([-0-9.]*\),\([-0-9.]*\),\([-0-9.]*\)\].*/\1 \2 \3 \4/p' |
  awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }')
[ ${#places[@]} -eq 11 ] || fail "the driver did not find the road's buttons: ${places[*]}"

next=0
# click WHAT: clicks the next place of the road.
click() {
  read -r x y <<<"${places[next++]}"
  xdotool mousemove "$x" "$y" click 1
  sleep "${2:-1.5}"
}
drag() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.3 mousemove "$3" "$4" sleep 0.3 mouseup 1 sleep 1; }
logged() { grep -qs "\"$1\"" home/analytics.log; }
times_logged() { grep -cs "\"$1\"" home/analytics.log || true; }
# logged_again EVENT WHAT: waits until the game logs EVENT once more than it had when the last step began.
logged_again() {
  local before=${counts[$1]:-0}
  for _ in $(seq $((longest_wait * 10))); do
    [ "$(times_logged "$1")" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(times_logged "$1")" -gt "$before" ] || fail "$2"
  counts[$1]=$(times_logged "$1")
}
declare -A counts
start_game() {
  "$bin/zandorell" --home home &
  game=$!
  eventually "no window" find_window
  xdotool windowmove "$window" 0 0 windowsize "$window" $width $height
}
quit_game() {
  kill $game
  wait $game || fail "the game did not quit cleanly"
}

open_display
start_game

# The two moves that the hand shows. Until the level takes touches they do nothing, so they are simply repeated.
for _ in $(seq 40); do
  drag 232 420 75 540
  drag 330 420 390 540
  if logged Game_finish; then break; fi
done
logged Game_finish || fail "the first level was not won"

# The second level follows at once. Its clock runs out, and an ad buys more time.
logged_again Game_failed_dialog_show "the clock of the second level did not run out"
sleep 2
click AdButton 5
click CloseAd 3
logged_again Game_revive "watching the ad did not revive"

# Leaving the level costs a life, and leads home.
click Setting 2
click BtnExit 2
click BtnExit 1
logged_again Try_again_show "leaving the level showed no loss"
sleep 1
click CloseBtn 1
logged_again Try_again_home "the loss did not lead home"
# The home page takes no touches while it comes in.
sleep 6

click ShopBtn 2
logged_again IAP_show "the shop did not open"
click HomeBtn 2

click Setting 1
logged_again Setting_dialog_show "the settings did not open"
sleep 1
click LanguageBtn 2
click LanguageItem 3
logged_again Setting_change_lang "the language did not change"
quit_game

# The next start keeps the progress, the lost life and the language.
start_game
sleep 5
quit_game
printf '%s\n' start ready 'expect state /sync/lv 1' 'expect state /sync/heart 4' \
  'expect state /prefs/selected-locale "ja"' 'expect problems /problems []' |
  "$bin/zandorell-drive" --home home >answers 2>&1 || fail "the next start lost something: $(grep false answers)"
