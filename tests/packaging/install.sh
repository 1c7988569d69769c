#!/usr/bin/env bash
# An installation in a prefix of its own, used as a desktop would use it; then the Debian package.
source "$(dirname "$0")/../programs/common.bash"
build=$bin/..
prefix="$work/my games"
entry=$prefix/share/applications/zandorell.desktop

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$entry" || fail "the menu entry is malformed"
file "$prefix/share/icons/hicolor/256x256/apps/zandorell.png" | grep -q 'PNG.* 256 x 256' || fail "no icon"
diff -r "$build/share/zandorell" "$prefix/share/zandorell" || fail "the content is not whole"

open_display
export XDG_DATA_DIRS=$prefix/share:/usr/share
data=$HOME/.local/share/zandorell
trap 'quit_game; clean_up' EXIT
quit_game() {
  local game
  game=$(xdotool getwindowpid "${window:-0}" 2>/dev/null) && kill "$game" && tail --pid="$game" -f /dev/null || true
}
has_redeemed() {
  # The reward panel's button, by its share of the window.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowfocus "$window" mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 64 / 100)) click 1
  grep -qs "${1##*/}" "$data/preferences.json"
}

(cd / && gio launch "$entry")
eventually "the menu entry opens no window" find_window
xprop -id "$window" WM_CLASS | grep -q '"zandorell"' || fail "the window does not belong to the menu entry"
eventually "the game does not start" test -s "$data/sync_data"
link=$("$prefix/bin/zandorell-server" bonus COINS=100)
gio open "$link"
eventually "a link does not reach the game" has_redeemed "$link"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd >/dev/null
package=$(echo package/zandorell_*.deb)
dpkg-deb --extract "$package" root
grep -qx 'Exec=/usr/bin/zandorell -- %u' root/usr/share/applications/zandorell.desktop || fail "the package's entry is wrong"
diff -r "$build/share/zandorell" root/usr/share/zandorell || fail "the package's content is not whole"
root/usr/bin/zandorell --version >/dev/null
for needed in libsdl2-2 libgles2 libpango fonts-mplus; do
  dpkg-deb --field "$package" Depends | grep -q "$needed" || fail "the package does not depend on $needed"
done
