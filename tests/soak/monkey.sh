#!/usr/bin/env bash
# Random touches from many starting states. Nothing crashes, leaks or logs an error, and a level can be won afterwards.
source "$(dirname "$0")/common.bash"

runs=$(sized 8 40)
# MONKEY_ACTIONS plays fewer actions a run over the same seeds, when the whole count will not fit the time at hand.
actions=${MONKEY_ACTIONS:-$(sized 400 5000)}
# A monkey left in a level seldom gets out of it, so it is taken somewhere new after so many actions.
stint=$(sized 100 250)

LEVELS=(0 9 18 23 30 43 79 145 2 299 5 11 420)
DATES=(2026-03-02T12:00:00 2026-11-20T23:50:00 2026-12-31T23:00:00)
SIZES=(750x1334 720x1680 750x1334 1536x2048 750x1334)
LANGUAGES=(en de ja en ar ru zh-CN)
ADS=(ask fill no-fill fill fail)
BILLING=(pay ask fail)

run() {
  local seed=$1 done
  pick() { local -n list=$1; echo "${list[seed % ${#list[@]}]}"; }
  local options=(--seed "$seed" --now "$(pick DATES)" --size "$(pick SIZES)" --language "$(pick LANGUAGES)")
  local detours=('proceed home' 'proceed level' win 'proceed home')
  if ((seed % 4 == 1)); then
    options+=(--social)
    detours+=($'proceed home\nopen SocialHub')
  fi
  ((seed % 7 != 3)) || options+=(--server off)
  {
    lines 'journal off' "sync lv $(pick LEVELS)" "standin ads $(pick ADS)" "standin billing $(pick BILLING)"
    ((seed % 2 == 1)) || lines 'remote booster_open_level 3'
    ((seed % 3 != 0)) || lines 'remote ad_break "5,0,1,1,3"'
    ((seed % 5 > 2)) || lines 'sync coin 5000'
    ((seed % 6 != 5)) || lines 'sync heart 1'
    lines start
    for ((done = 0; done < actions; done += stint)); do
      lines "monkey $stint" "${detours[(seed + done / stint) % ${#detours[@]}]}"
    done
    lines win "$NO_PROBLEMS"
  } | drive "monkey$seed" "${options[@]}"
}

each "$runs" run
echo "monkey: $((runs * actions)) actions over $runs seeds in $SECONDS s; no crash, leak, problem or dead end"
