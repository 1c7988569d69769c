/*
 * Lists sound names for code that goes through them all, and plays a single sound by name through
 * the shared audio manager.
 */
#include "core/audio/AudioEffects.h"

#include "core/Managers.h"
#include "core/audio/AudioManager.h"

// The array is static, so the span stays valid after the return. The list is kept by hand: a name
// left out here still plays but is missing from the result.
std::span<const AudioEffects::Name> AudioEffects::All() {
  // clang-format off
  static constexpr Name NAMES[] = {
      Click, Popper, Win, Exp, RewardGet, Pick, Drop, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8,
      Combo9, ComboStreak1, ComboStreak2, ComboStreak3, ComboStreak4, ComboStreak5, ComboStreak6, ComboStreak7,
      ComboStreak8, ComboStreak9, ComboOut, ReplayColse, ReplayOpen, IceCrack, LayerPop, LayerPopWin, ToolPanel,
      Collect, ToolShow, Fail, Revive, CoinCollect, CoinShow, SlotWheel, Done, GoldCollect, GoldCombo, GoldShow,
      GoldGet, NewItem, DoneExpDone, DoneExpShake, Wheel, Award, Rewards, HomeGoldItemShow, GoldItemGet, HomeIn,
      LuckSpinShow, LuckSpinTapShow, NeutralItem, StarShow, Star, BoxOpen, GoldenItemMatch, DoneBoxOpen, HomeMedal,
      BoosterBomb1, BoosterBomb2, BoosterHourglass, BoosterMissile, BoosterSelectOn, BoosterSelectOut,
      CartCollectItem, BoosterCartIn, BoosterCartOut, BoosterTimeAdd, BoosterItemShow, ToolClickIn, ToolClickOut,
      ToolHammer, ToolRefresh, ToolIceIn, ToolIceOut, BoxJumpOut, DropReward, HomeExpMax, SoldOutBoard};
  // clang-format on
  return NAMES;
}

// Without an audio manager the sound is dropped, not kept for later, so callers need no check of
// their own.
void PlaySound(const std::string& audioName) {
  if (Managers::Audio) Managers::Audio->PlayOneShot(audioName);
}
