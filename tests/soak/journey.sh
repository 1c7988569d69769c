#!/usr/bin/env bash
# One player, from a fresh install on through the weeks of both holidays. Nothing goes wrong, every
# event is met, and the game grows no heavier.
source "$(dirname "$0")/common.bash"

levels=$(sized 100 310)
early=50
late=$(sized 100 300)
levels_a_day=5
events=(SpinPanel StarBoxPanel StreakPanel SharePanel RewardPanel BlackFridayDialog RateUsPanel UnlockRorivPanel)
[ "$form" = short ] || events+=(ChristmasDialog)

{
  lines 'journal off'
  for level in $(seq "$levels"); do
    lines 'proceed level'
    # Drawing loads the pictures, which count as memory.
    [ "$form" = short ] || lines 'shot seen.png'
    lines win
    ((level % levels_a_day == 0)) || continue
    lines 'proceed home' 'away 86400'
    # Offers wait for a second day with a launch. From then on the game runs without a break.
    ((level > levels_a_day)) || lines "$NO_PROBLEMS" restart 'journal off'
    lines 'proceed home'
    if ((level % 10 == 0)); then
      for icon in Spin StarBox Share Streak; do lines "try tap HomeEvent$icon" 'wait 1' 'proceed home'; done
    fi
    ((level != early && level != late)) || lines 'wait 10' 'shot seen.png' memory
  done
  lines "expect state /sync/lv $levels" "$NO_PROBLEMS"
} | drive player --now 2026-11-12T19:00:00

echo "journey: $levels levels over $((levels / levels_a_day)) days in $SECONDS s, no problems"
echo "  lost on the way: $(items player lost | xargs | grep . || echo none)"
met=$(items player met | sort -u | xargs)
echo "  met: $met"
for event in "${events[@]}"; do [[ " $met " = *" $event "* ]] || fail "$event was never met"; done

status=0
for measure in objects heap resident; do
  read -r before after < <(numbers player $measure | xargs)
  echo "  $measure: $before after level $early, $after after level $late"
  # A sanitizer holds freed memory back.
  [ $measure = objects ] || ! ldd "$bin/zandorell-drive" | grep libasan >/dev/null || continue
  ((after * 10 <= before * 11)) || status=1
done
[ $status = 0 ] || fail "the game grew by more than a tenth"
