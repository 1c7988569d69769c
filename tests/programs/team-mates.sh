#!/usr/bin/env bash
# Two players on one server: Ann founds a team, Bob joins it, is helped and is removed again.
source "$(dirname "$0")/common.bash"

mkfifo announcement
"$bin/zandorell-server" --data server --port 0 >announcement 2>server.log &
read -r _ _ address <announcement

# One sitting of a player, from the team page on.
play() {
  local home=$1
  shift
  printf '%s\n' 'sync lv 30' 'open SocialHub' "$@" 'expect problems /problems []' |
    "$bin/zandorell-drive" --social --home "$home" --server "$address" >"$home.json" 2>"$home.log" ||
    fail "$home: $(grep -m1 '"ok":false' "$home.json")"
}
claim='{"name":"POST /api/request/helpList/consume"}'

play ann 'sync coin 100' 'tap TabBg/CreateButton' 'tap Bg/InputField' 'type Jam & Toast' 'tap Bg/CreateButton' \
  'until @MyTeamContent'
play bob 'tap SearchNode/InputField' 'type m & t' 'tap SearchButton' 'wait 0.5' 'tap ViewButton' 'wait 1' \
  'tap Team/JoinButton' 'until @MyTeamContent' 'wait 0.5' 'tap RequestButton' 'until @TeamMsgRequestCell'
play ann 'tap HelpButton' 'until @TeamHelpCoinRewards' 'wait 0.3' 'expect text Progress/Text /text "1/5"' \
  'expect state /sync/coin 5'
play bob "contains calls /calls $claim" 'contains state /prefs/freeHearts "Player0001"'
play bob "lacks calls /calls $claim" \
  'tap RanksTab' 'wait 1' 'expect text UserRankCell[0]/Bg/Name /text "Player0001"' \
  'expect text UserRankCell[1]/Bg/Name /text "Player0002"' \
  'tap TabBg/TeamButton' 'wait 1' 'expect text TeamRankCell/Bg/ScoreNumber /text "60"'
play ann 'tap TeamInfoButton' 'wait 1' 'tap TeamMemberCell[1]/Bg' 'wait 0.3' 'tap KickOutButton' 'wait 0.5' \
  'tap YesButton' 'gone @KickOutMemberDialogContent' 'wait 0.5' 'expect text LabelBg/Test /text "1/30"' \
  'contains text TeamMsgLogCell[2] /text "was removed"'
play bob 'until @NoTeamContent' 'tap RanksTab' 'wait 0.3' 'tap TabBg/TeamButton' 'wait 1' 'tap TeamRankCell/Bg' 'wait 0.3' \
  'tap ViewBg/ViewButton' 'until Team/JoinButton'
