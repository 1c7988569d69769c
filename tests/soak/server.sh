#!/usr/bin/env bash
# Everything that talks to a server, while it is absent, slow or answers with garbage. No progress is lost, nothing
# waits for ever, and a level can be won.
source "$(dirname "$0")/common.bash"

NETWORKS=(absent 'garbage 100' 'slow 8' 'garbage 50' 'slow 2' 'garbage 25' 'garbage 100' 'garbage 50')
runs=$(sized 4 64)

# errand SCREEN STEP...: tries the steps in turn, for on such a network any of them may be out of reach.
errand() {
  lines "try open $1" 'wait 1'
  shift
  for step; do lines "try $step" 'wait 1'; done
  lines 'wait 12' "monkey $(sized 3 15)" 'proceed home'
}

tour() {
  lines 'standin ads no-fill' 'standin signin as Ada' 'proceed home' 'shot photo.png' 'standin picker photo.png'
  errand HomeScene "link $bonus" 'until GetBtn 10' 'tap GetBtn'
  errand ChangeNameDialogContent erase "type Ada $1" 'tap FreeButton' 'tap ContinueButton'
  errand RateUsPanel 'tap star3' 'tap Input' 'type Too hard' 'tap SubmitBtn'
  errand SettingsDialog 'tap ContactUsBtn' 'tap OptionCell[1]' 'tap DescribeField' 'type It went wrong' \
    'tap PictureCell[0]' 'tap SubmitButton'
  errand SocialHub 'until SearchNode 10' 'tap SearchNode/InputField' 'type Jam' 'tap SearchButton' \
    'until ViewButton 10' 'tap ViewButton' 'until Team/JoinButton 10' 'tap Team/JoinButton'
  errand SocialHub 'until RequestButton 10' 'tap HelpButton' 'tap RequestButton' 'gone @BriskoLoading' \
    'tap TeamInfoButton' 'until LeaveButton 10' 'tap LeaveButton' 'tap LeaveButton'
  errand SocialHub 'until TabBg/CreateButton 10' 'tap TabBg/CreateButton' 'tap Bg/InputField' "type Team $1" \
    'tap Bg/CreateButton' 'until TeamInfoButton 10' 'tap TeamInfoButton' 'until EditButton 10' 'tap EditButton' \
    'tap IncreaseButton' 'tap SaveButton'
  errand SocialHub 'tap RanksTab' 'tap TabBg/TeamButton'
  errand SignInDialog "tap $2Button"
  lines win 'proceed home' 'away 60'
}

# The server has a team to join, which asks for lives. It is copied with the player's home.
lines 'sync lv 40' 'sync coin 1000' 'open SocialHub' 'tap TabBg/CreateButton' 'tap Bg/InputField' 'type Jam' \
  'tap Bg/CreateButton' 'until RequestButton' 'wait 1' 'tap RequestButton' 'wait 1' | drive founder --social
server=$(cd founder && find . -type d -name server)
bonus=$("$bin/zandorell-server" --data "founder/$server" bonus STAR=7)

run() {
  local home=player$1 network=${NETWORKS[$1 % ${#NETWORKS[@]}]} logins=(Google Facebook)
  mkdir -p "$home/$server"
  cp -a "founder/$server/." "$home/$server"
  {
    lines 'sync lv 25' 'sync coin 1000'
    # Most have registered while the server was well; the others have never heard from it.
    (($1 % 3 == 0)) || lines 'proceed home' restart
    lines "network $network"
    tour "$1" "${logins[$1 % 2]}"
    lines calls state problems restart start 'proceed home' state win "$NO_PROBLEMS"
  } | drive "$home" --social --seed $((10 * $1))
  ! grep -aP '^{"ok":true,"problems":.*(exception|absent)' "$home.out" || fail "$home, $network: an answer threw"
  ! grep -aoP '"level":\K[0-9]+(?=,"panels")' "$home.out" | awk '$1 < 27' | grep . || fail "$home, $network: progress lost"
  grep -aoP '"kind":"http","name":"\K[^"?]+' "$home.out" | sed -E 's#/[0-9]+\b|(consume)/[^/]+#\1/*#' >"$home.${network% *}"
}

each "$runs" run
echo "server: $runs tours in $SECONDS s; no crash, dead end or lost progress"
for network in absent slow garbage; do
  echo "  $network: $(cat ./*."$network" | wc -l) requests on $(sort -u ./*."$network" | wc -l) paths"
done
