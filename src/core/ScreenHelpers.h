#pragma once

// What nearly every screen needs, in one include:
//
//   const auto panel = co_await AddressableUtils::Open<FailPanel>(ResourceUtils::FAIL_PANEL);
//   PlaySound(AudioEffects::Click);
//   SetLocalizedString(Find("Bg/Title"), "Gift-Title", {coins});
//   SetSprite(Find("Bg/Icon"), ResourceUtils::REWARD_COIN_IMG);

// IWYU pragma: begin_exports
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/audio/AudioEffects.h"
#include "core/extensions/ButtonExtensions.h"
#include "core/extensions/ImageExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/UiUtils.h"
#include "core/utils/Utils.h"
#include "engine/text/Text.h"
#include "engine/ui/UiTweens.h"
// IWYU pragma: end_exports
