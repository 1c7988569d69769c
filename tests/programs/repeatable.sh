#!/usr/bin/env bash
# The same options and script give the same answers, and the same picture.
source "$(dirname "$0")/common.bash"

for run in first second; do
  printf '%s\n' start ready 'monkey 150' state tree calls "shot $run.png" | "$bin/zandorell-drive" --seed 5 >$run.json
done
cmp first.json second.json || fail "the answers differ"
cmp first.png second.png || fail "the pictures differ"
