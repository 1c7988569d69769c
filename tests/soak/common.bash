# Shared by the soaks beside it. They are given the folder of the programs, and "long" for the full measure.
soaks=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$soaks/../programs/common.bash"
form=${2:-short}

# sized SHORT LONG: the one that belongs to this run.
sized() { if [ "$form" = long ]; then echo "$2"; else echo "$1"; fi; }

lines() { printf '%s\n' "$@"; }

# Goes before the driver on its command line.
wrapper=()

# drive NAME [OPTION...] <SCRIPT: plays in the home NAME, and leaves NAME.drive, NAME.out and NAME.log. A failed
# command, a crash or a hang fails the soak.
drive() {
  local name=$1 status=0
  shift
  cat >"$name.drive"
  rm -rf "$name.home"
  [ ! -d "$name" ] || cp -a "$name" "$name.home"
  # Through pipes, which a full disk does not touch.
  { timeout "$(sized 500 7200)" "${wrapper[@]}" "$bin/zandorell-drive" --home "$name" "$@" "$name.drive" |
    cat >"$name.out"; } 2>&1 | cat >"$name.log" || status=$?
  [ $status = 0 ] && return
  {
    grep -a -m3 '^{"ok":false' "$name.out" | cut -c1-1500 || true
    grep -a -m1 -A30 -E 'Sanitizer|runtime error|Assertion' "$name.log" || tail -n 5 "$name.log"
  } >&2
  keep_and_fail "$name" "exit status $status from zandorell-drive --home $name.home $* $name.drive"
}

# keep_and_fail NAME MESSAGE: saves the run's script, answers and log, and its home as it was before.
keep_and_fail() {
  local kept
  kept=$(mktemp -d -t zandorell-soak.XXXXXX)
  cp -a "$1".* "$kept"
  fail "$2 (in $kept)"
}

# numbers NAME KEY: each value that the answers gave for that key.
numbers() { grep -aoP "\"$2\":\\K-?[0-9]+" "$1.out" || true; }
last() { numbers "$@" | tail -n 1; }

# items NAME KEY: the items of every list that the answers gave for that key.
items() { grep -aoP "\"$2\":\\[\\K[^]]+" "$1.out" | tr -d '"' | tr , '\n' || true; }

# each COUNT FUNCTION: calls it with 1 to COUNT, a few at a time, and fails in the end if any call did.
each() {
  local number running=0 failures=0
  for number in $(seq "$1"); do
    "$2" "$number" &
    ((++running < ${SOAK_JOBS:-$(sized 2 "$(nproc)")})) && continue
    wait -n || ((++failures))
    running=$((running - 1))
  done
  while ((running-- > 0)); do wait -n || ((++failures)); done
  ((failures == 0)) || fail "$failures of $1 runs"
}

NO_PROBLEMS='expect problems /problems []'
SIGN_IN='native VortelaCallBridge GoogleSignInRsp stand-in:Ada'
