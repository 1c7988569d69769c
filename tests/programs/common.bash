# Shared by the scripts beside it. They are given the folder of the programs.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work"
export HOME=$work SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
