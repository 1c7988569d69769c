# Shared by the scripts beside it. They are given the folder of the programs.
set -euo pipefail
bin=$1
work=$(mktemp -d)
clean_up() {
  jobs -p | xargs -r kill 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap clean_up EXIT
cd "$work"
export HOME=$work SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.1
  done
  fail "$what"
}

# Starts a display of its own, `side` pixels wide and high, whose picture is the file Xvfb_screen0.
open_display() {
  side=1200
  Xvfb -displayfd 3 -screen 0 ${side}x${side}x24 -fbdir . -nolisten tcp 3>display 2>/dev/null &
  eventually "no display" test -s display
  DISPLAY=:$(cat display)
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Zandorell$'); }
