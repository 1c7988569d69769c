#!/usr/bin/env bash
# The real game in a real window, on a display of its own and without a sound device.
source "$(dirname "$0")/common.bash"
# The display's libraries keep memory to the end, where a leak checker can no longer tell whose it is.
export ASAN_OPTIONS=detect_leaks=0

open_display

# The screen's file ends with its pixels, four bytes each.
pixel() { od -An -tx4 -N4 -j $(($(stat -c%s Xvfb_screen0) - 4 * (side * (side - $2) - $1))) Xvfb_screen0 | tail -c 7; }
is_frame() { [ "$(pixel "$@")" = "$frame_colour" ]; }
is_game() { ! is_frame "$@" && [ "$(pixel "$@")" != 000000 ]; }
is_framed() {
  frame_colour=$(pixel 5 300)
  [ "$frame_colour" != 000000 ] && is_frame 1095 5 && is_frame 200 595 && is_game 550 300
}
resize() { xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2"; }

"$bin/zandorell" &
game=$!
eventually "no window with the title" find_window
xprop -id "$window" -len 16 32c _NET_WM_ICON | grep -q '= [1-9]' || fail "no icon"

resize 1100 600
eventually "a wide window has no frame" is_framed
for size in '450 1050' '750 1000'; do
  read -r width height <<<"$size"
  resize "$width" "$height"
  eventually "the game does not fill $size" is_game $((width - 5)) $((height * 3 / 4))
  eventually "the game does not fill $size" is_game 5 300
done

timeout 60 "$bin/zandorell" vortela://push/b/none || fail "a second copy did not hand over"
[ "$(xdotool search --onlyvisible --name '^Zandorell$')" = "$window" ] || fail "a second copy opened a window"

eventually "the preferences did not save themselves" test -s .local/share/zandorell/preferences.json
kill $game
wait $game || fail "the game did not quit cleanly"
