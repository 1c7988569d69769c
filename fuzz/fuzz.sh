#!/usr/bin/env bash
# fuzz.sh BUILD_FOLDER [SECONDS] [TARGET...]: fuzzes each target for that long, a few at a time. See docs/fuzzing.md.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${2:-600}
targets=("${@:3}")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls "$here/inputs")
# FUZZ_JOBS targets at a time; by default half the cores, which leaves room for the game forks of the others.
at_once=${FUZZ_JOBS:-$((($(nproc) + 1) / 2))}

fail() {
  echo "$*" >&2
  exit 2
}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || fail "Usage: ./run fuzz [SECONDS] [TARGET...]"
[[ $at_once =~ ^[1-9][0-9]*$ ]] || fail "FUZZ_JOBS must be a whole number above nought"
for target in "${targets[@]}"; do
  [ -d "$here/inputs/$target" ] || fail "The targets are:" $(ls "$here/inputs")
done

# In memory, since the server syncs its database at every request.
TMPDIR=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$TMPDIR"' EXIT
export TMPDIR
export UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$here/leaks.supp:print_suppressions=0
# A small quarantine keeps a process cheap to copy.
export ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=12

# Prints one line of the table.
fuzz() {
  local target=$1 work=$build/fuzzing/$1 verdict=clean
  mkdir -p "$work/corpus"
  cat "$here/json.dict" "$here/inputs/$target"/*.dict >"$work/dict" 2>/dev/null || true
  local longest=20000 options=()
  [ "$target" != text ] || longest=400
  # A game in a copy of the process covers tens of thousands of features a run, and weighing each of them for the
  # schedule took as long as the run itself.
  case $target in level | text | server) ;; *) options+=(-entropic=0) ;; esac
  # No limit on the whole memory: its watcher is a thread, and a fork beside one can hang.
  nice "$build/bin/zandorell-fuzz" --target="$target" -max_total_time="$seconds" -max_len=$longest \
    -timeout="${FUZZ_TIMEOUT:-60}" -rss_limit_mb=0 -malloc_limit_mb=2048 \
    "${options[@]}" -dict="$work/dict" -artifact_prefix="$work/" -print_final_stats=1 -print_funcs=0 \
    "$work/corpus" "$here/inputs/$target"/*/ >"$work/log" 2>&1 || verdict="FAILED, see $work/log"
  awk -v target="$target" -v verdict="$verdict" '
    /^#[0-9]+.* cov: / { runs = substr($1, 2); for (i = 2; i < NF; ++i) if ($i == "cov:") edges = $(i + 1) }
    /INITED/ { seeded = edges }
    END { printf "%-9s %10d %13d %12d  %s\n", target, runs, seeded, edges, verdict }' "$work/log"
}

printf '%-9s %10s %13s %12s\n' target inputs 'edges before' 'edges after'
for target in "${targets[@]}"; do
  [ "$(jobs -rp | wc -l)" -lt "$at_once" ] || wait -n
  fuzz "$target" | tee -a "$TMPDIR/table" &
done
wait
! grep -q FAILED "$TMPDIR/table"
