#!/usr/bin/env bash
# open-all.sh PROGRAMS LANGUAGE SIZE [DRIVER OPTIONS...]: every screen opens, and none has a problem.
source "$(dirname "$0")/../programs/common.bash"

names=$(echo screens | "$bin/zandorell-drive" "${@:4}" | sed 's/.*\[//; s/\].*//' | tr -d '"' | tr , ' ')
[ -n "$names" ] || fail "the driver lists no screens"
{
  printf 'open %s\n' $names
  echo 'expect problems /problems []'
} | "$bin/zandorell-drive" --language "$2" --size "$3" "${@:4}" >answers.json || fail "$(grep '"ok":false' answers.json)"
