#!/usr/bin/env bash
# Everything that talks to a server, while it is absent, slow or answers with garbage. No progress is lost, nothing
# waits for ever, and a level can be won.
source "$(dirname "$0")/common.bash"

NETWORKS=(absent 'garbage 100' 'slow 8' 'garbage 50' 'slow 2' 'garbage 25' 'garbage 100' 'garbage 50')
runs=$(sized 8 96)

# errand SCREEN STEP...: tries the steps in turn, for on such a network any of them may be out of reach.
errand() {
  local screen=$1 step
  lines "try open $screen" 'wait 1'
  shift
  for step; do lines "try $step" 'wait 1'; done
  lines 'wait 12'
  # Not in the settings, where it might sign out or delete the account.
  [ "$screen" != SocialHub ] || lines 'monkey 8'
  lines 'proceed home'
}

tour() {
  lines 'standin ads no-fill' 'standin signin as Ada' 'proceed home' 'shot photo.png' 'standin picker photo.png'
  errand HomeScene "link $bonus" 'until GetBtn 10' 'tap GetBtn'
  errand ChangeNameDialogContent erase "type Ada $1" 'tap FreeButton' 'tap ContinueButton'
  errand RateUsPanel 'tap star3' 'tap Input' 'type Too hard' 'tap SubmitBtn'
  errand SettingsDialog 'tap ContactUsBtn' 'tap OptionCell[1]' 'tap DescribeField' 'type It went wrong' \
    'tap EmailField' 'type ada@example.org' 'tap PictureCell[0]' 'tap SubmitButton'
  errand SocialHub 'until SearchNode 10' 'tap SearchNode/InputField' 'type Jam' 'tap SearchButton' \
    'until ViewButton 10' 'tap ViewButton' 'until Team/JoinButton 10' 'tap Team/JoinButton'
  errand SocialHub 'until TeamInfoButton 10' 'tap TeamInfoButton' 'until TeamMemberCell[1] 10' \
    'tap TeamMemberCell[1]/Bg' 'tap KickOutButton' 'tap YesButton'
  errand SocialHub 'until RequestButton 10' 'tap HelpButton' 'tap RequestButton' 'gone @BriskoLoading' \
    'tap TeamInfoButton' 'until LeaveButton 10' 'tap LeaveButton' 'tap LeaveButton'
  errand SocialHub 'until TabBg/CreateButton 10' 'tap TabBg/CreateButton' 'tap Bg/InputField' "type Team $1" \
    'tap Bg/CreateButton' 'until TeamInfoButton 10' 'tap TeamInfoButton' 'until EditButton 10' 'tap EditButton' \
    'tap IncreaseButton' 'tap SaveButton'
  errand SocialHub 'tap RanksTab' 'tap TabBg/TeamButton'
  errand SignInDialog "tap $2Button"
  lines win 'proceed home' 'away 60'
}

# Each home has a server of its own. share FROM TO gives one what the other knows.
share() {
  mkdir -p "$2/$server"
  cp -a "$1/$server/." "$2/$server"
}

# A team to join. Its founder has asked for lives, and a mate has given one.
lines 'sync lv 25' 'sync coin 1000' 'proceed home' 'open SocialHub' 'tap TabBg/CreateButton' 'tap Bg/InputField' \
  'type Jam' 'tap Bg/CreateButton' 'until RequestButton' 'wait 1' 'tap RequestButton' 'wait 1' | drive founder --social
server=$(cd founder && find . -type d -name server)
share founder mate
lines 'sync lv 25' 'proceed home' 'open SocialHub' 'tap ViewButton' 'wait 1' 'tap Team/JoinButton' 'until HelpButton' \
  'wait 1' 'tap HelpButton' 'wait 1' | drive mate --social --seed 2
share mate founder
bonus=$("$bin/zandorell-server" --data "founder/$server" bonus STAR=7)

run() {
  local home=player$1 network=${NETWORKS[$1 % ${#NETWORKS[@]}]} logins=(Google Facebook) before after
  # The founder, someone who has never heard from the server, or someone who registered while it was well.
  if (($1 % 3 == 0)); then cp -a founder "$home"; else share founder "$home"; fi
  {
    lines 'sync lv 25' 'sync coin 1000'
    (($1 % 3 != 2)) || lines 'proceed home' restart
    lines "network $network"
    tour "$1" "${logins[$1 % 2]}"
    lines calls state "$NO_PROBLEMS" restart 'proceed home' state win 'proceed home' "network $network"
    errand DeleteAccountPanel3 'tap YesBtn'
    lines calls "$NO_PROBLEMS"
  } | drive "$home" --social --seed $((10 * $1))
  read -r before after < <(grep -aP '^{"ok":true,"scene"' "$home.out" | grep -oP '"level":\K[0-9]+' | xargs)
  ((before > 26 && after == before)) || keep_and_fail "$home" "$network: the level went from 26 to $before to $after"
  grep -aoP '"kind":"http","name":"\K[^"?]+' "$home.out" | sed -E 's#/[0-9]+\b|(consume)/[^/]+#\1/*#' >"$home.${network% *}"
}

each "$runs" run
echo "server: $runs tours in $SECONDS s; no crash, problem, dead end or lost progress"
for network in absent slow garbage; do
  echo "  $network: $(cat ./*."$network" | wc -l) requests on $(sort -u ./*."$network" | wc -l) paths"
done
echo "  garbage on: $(sort -u ./*.garbage | paste -sd, | sed 's/,/, /g')"
