/*
 * Holds the objects that share out one controller's work, built on the same GameController, so
 * that a part can reach its siblings through Parts().
 */
#pragma once

#include "level/play/AdBreak.h"
#include "level/play/ComboChain.h"
#include "level/play/IdleTips.h"
#include "level/play/LevelEnd.h"
#include "level/play/LevelTools.h"
#include "level/play/LivePlay.h"
#include "level/play/MatchFlow.h"
#include "level/play/ShelfBelts.h"
#include "level/play/ShelfVariants.h"
#include "level/play/SpecialRoriv.h"
#include "level/play/StartBoosters.h"
#include "level/play/TouchInput.h"

/// The parts of one level's controller.
struct LevelParts {
  explicit LevelParts(GameController& game) : Game(game) {}

  // Must stay above the parts: members are initialised in the order of their declaration, and the
  // ones below are built from this reference.
  GameController& Game;
  TouchInput Touch{Game};
  MatchFlow Matches{Game};
  ComboChain Combo{Game};
  LevelEnd End{Game};
  ShelfBelts Belts{Game};
  ShelfVariants Shelves{Game};
  LevelTools Tools{Game};
  IdleTips Tips{Game};
  StartBoosters Boosters{Game};
  SpecialRoriv Specials{Game};
  AdBreak Ads{Game};
  LivePlay Ai{Game};
};
