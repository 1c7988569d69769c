#!/usr/bin/env bash
# threads.sh PROGRAMS [ACTIONS]: saving, HTTP and the server on real threads, for the programs of the tsan preset.
scripts=$(cd "$(dirname "$0")" && pwd)
source "$scripts/../programs/common.bash"
actions=${2:-300}
players=3
export TSAN_OPTIONS="log_path=$work/report suppressions=$scripts/threads.supp second_deadlock_stack=1"
trap 'cat "$work"/report.* >&2 2>/dev/null || true; clean_up' EXIT

# play NAME [OPTION...]: one run of a player who signs in, so that every change is uploaded too.
play() {
  local name=$1
  shift
  "$bin/zandorell-drive" --threads --social --home "$name" "$@" >>"$name.log" 2>&1 <<SCRIPT || fail "$(tail "$name.log")"
sync lv 30
sync coin 5000
standin ads fill
standin billing pay
start
ready
native VortelaCallBridge GoogleSignInRsp stand-in:$name
monkey $actions
SCRIPT
}

for tests in platform_tests server_tests; do
  "$bin/$tests" --gtest_brief=1 >"$tests.log" 2>&1 || fail "$(tail -n 30 "$tests.log")"
done

# The server inside the game, and a restart on what it saved.
play Ada --seed 1
play Ada --seed 2

# Several games at once on one server, which then has to stop cleanly.
"$bin/zandorell-server" --data shared --port 0 >address &
server=$!
eventually "the server does not start" grep -q http address
games=()
for player in $(seq $players); do
  play "Player$player" --seed $((10 + player)) --server "$(grep -o 'http.*' address)" &
  games+=($!)
done
for game in "${games[@]}"; do wait "$game"; done
kill $server
wait $server || fail "the server did not stop cleanly"

! compgen -G 'report.*' >/dev/null || fail "ThreadSanitizer has reports"
echo "threads: no report from the platform's and the server's tests, nor from $(((players + 2) * actions)) actions of play"
