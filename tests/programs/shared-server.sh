#!/usr/bin/env bash
# Two homes and one server: progress follows the login, a bonus pays once, and no log shows a token.
source "$(dirname "$0")/common.bash"

mkfifo announcement
"$bin/zandorell-server" --data server --port 0 >announcement 2>server.log &
read -r _ _ address <announcement
link=$("$bin/zandorell-server" --data server bonus STAR=7)

play() {
  local home=$1
  shift
  printf '%s\n' "$@" state | "$bin/zandorell-drive" --home "$home" --server "$address" >"$home.json" 2>"$home.log" ||
    fail "$(grep -m1 '"ok":false' "$home.json")"
}
sign_in=('native VortelaCallBridge GoogleSignInRsp stand-in:Ada' 'wait 1')

play first 'sync lv 12' start ready "link $link" 'until @DeeplinkRewardPanel' 'wait 1' 'tap GetBtn' "${sign_in[@]}"
play second 'sync lv 2' start ready "${sign_in[@]}" 'expect state /sync/lv 12' 'expect state /sync/star 7' \
  "link $link" 'until @ErrorDialogContent'

for secret in "${link##*/}" $(grep -ohE '[0-9]+_[0-9a-f]{32}' first.json second.json); do
  ! grep -rq --include='*.log' "$secret" . || fail "a token is in a log"
done
