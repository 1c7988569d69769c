#!/usr/bin/env bash
# A full disk, a read-only folder, and each stored file damaged in turn. The game starts, keeps the progress and plays on.
source "$(dirname "$0")/common.bash"

# Starts at the level index $1 or, from a backup, one change before it; wins that level, and has it after a restart.
plays_on() {
  lines 'standin ads no-fill' start 'proceed home' "expect state /sync/lv $1" 'expect state /sync/coin 777' win \
    restart start ready "expect state /sync/lv $(($1 + 1))" "$NO_PROBLEMS"
}
fresh_copy() { cp -a whole "$1"; }

lines 'sync lv 4' 'standin ads no-fill' 'proceed home' "$SIGN_IN" win 'proceed home' 'sync coin 777' 'wait 1' \
  'sync star 5' 'wait 1' | drive whole
mapfile -t files < <(cd whole && find . -type f -size +0 | sort)

emptied() { : >"$1"; }
halved() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
noisy() { dd if=/dev/urandom of="$1" bs="$(stat -c %s "$1")" count=1 iflag=fullblock status=none; }
scratched() { head -c 64 /dev/urandom | dd of="$1" bs=1 seek=$(($(stat -c %s "$1") / 2)) conv=notrunc status=none; }
deleted() { rm "$1"; }
read -ra damages <<<"$(sized 'halved noisy' 'halved noisy emptied scratched deleted')"

damage() {
  local file=${files[($1 - 1) / ${#damages[@]}]} damage=${damages[$1 % ${#damages[@]}]}
  local home=$damage-${file##*/}-$1
  fresh_copy "$home"
  $damage "$home/$file"
  plays_on 5 | drive "$home" --seed $((10 * $1))
}
each $((${#files[@]} * ${#damages[@]})) damage
echo "files: each of ${files[*]##*/} was ${damages[*]}; no progress lost"

# The game is played while nothing can be written, and what was stored before is whole afterwards.
unwritable() {
  lines 'standin ads no-fill' 'standin billing pay' 'proceed home' 'expect state /sync/lv 5' 'win 2' 'proceed home' \
    'buy zandorell_coins_100' "monkey $(sized 50 1000)" win | drive "$1" --seed 2
  grep -aqi "$2" "$1.log" || fail "$1: no write failed"
  wrapper=()
}

fresh_copy full
# With a limit of no bytes to a file, every write fails as on a full disk.
wrapper=(bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' -)
unwritable full 'too large'
plays_on 5 | drive full --seed 3
echo "  a full disk: played on, and the stored files stayed whole"

fresh_copy locked
chmod -R a-w locked
# Root writes anywhere until it gives that right up.
[ "$(id -u)" != 0 ] || wrapper=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
unwritable locked 'denied'
chmod -R u+w locked
plays_on 5 | drive locked --seed 3
echo "  a read-only folder: played on, and the stored files stayed whole"
