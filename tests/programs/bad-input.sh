#!/usr/bin/env bash
# Whatever is wrong at the start, the programs say so in one line and exit with a failure.
source "$(dirname "$0")/common.bash"

# refuses WORDS PROGRAM [ARGUMENT...]
refuses() {
  local words=$1 program=$2 status=0 said
  shift 2
  said=$(timeout 60 "$bin/$program" "$@" 2>&1 </dev/null) || status=$?
  [ $status = 1 ] || [ $status = 2 ] || fail "$program $*: exit status $status: $said"
  [ "$(wc -l <<<"$said")" = 1 ] && grep -qi -- "$words" <<<"$said" || fail "$program $*: $said"
}

printf '{\n"server": }' >broken.json
touch file

refuses --colour zandorell --colour
refuses broken.json:2 zandorell --settings broken.json
refuses missing.json zandorell --settings missing.json
refuses 'http or https' zandorell --server nowhere
refuses KEY=VALUE zandorell --set social
refuses 'content folder' zandorell --content missing
refuses file zandorell --home file/home
refuses display zandorell

refuses --colour zandorell-drive --colour
refuses --seed zandorell-drive --seed x
refuses --size zandorell-drive --size 750
refuses --now zandorell-drive --now 2026-02-30T00:00:00
refuses zone zandorell-drive --zone Mars/Olympus
refuses 'content folder' zandorell-drive --content missing
refuses missing.drive zandorell-drive missing.drive
refuses file zandorell-drive --home file/home

# A failed command is answered, the script goes on, and the exit status tells.
status=0
answers=$(printf 'dance\nwait soon\n\n# A comment.\nwait 1\n' | "$bin/zandorell-drive" 2>/dev/null) || status=$?
[ $status = 1 ] || fail "exit status $status after failed commands"
[ "$(grep -o '^{"ok":[a-z]*' <<<"$answers" | cut -d: -f2 | xargs)" = 'false false true' ] || fail "$answers"
