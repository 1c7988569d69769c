#!/usr/bin/env bash
# open-all.sh PROGRAMS LANGUAGE SIZE: every screen opens, and none has a problem.
source "$(dirname "$0")/../programs/common.bash"

names=$(echo screens | "$bin/zandorell-drive" | sed 's/.*\[//; s/\].*//' | tr -d '"' | tr , ' ')
[ -n "$names" ] || fail "the driver lists no screens"
{
  printf 'open %s\n' $names
  echo 'expect problems /problems []'
} | "$bin/zandorell-drive" --language "$2" --size "$3" >answers.json || fail "$(grep '"ok":false' answers.json)"
