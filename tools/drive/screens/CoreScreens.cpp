// The splash, the scene cover, the first-launch panels and the install offer.

#include "core/assets/ResourceUtils.h"
#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/SplashScene.h"
#include "core/updates/InstallPanel.h"
#include "drive/ScreenEntry.h"
#include "engine/scene/Templates.h"

namespace drive {
namespace {

using engine::Templates;

// Builds the whole splash scene, keeps its "Splash" object and throws the rest away.
const ScreenEntry SPLASH("SplashScene", [](Driver&) {
  const engine::ObjectRef scene = Templates::Instantiate("Scene/SplashScene");
  const engine::ObjectRef splash = scene->Find("Splash");
  // Only its look: the game has started already.
  splash->Get<SplashScene>()->Remove();
  // The component is still fetched after Remove, so it is disabled too, which keeps it from
  // starting anything in the meantime.
  splash->Get<SplashScene>()->SetEnabled(false);
  // Must come before the scene is destroyed, since a child would go with its parent.
  splash->SetParent(nullptr);
  scene->Destroy();
});

// The animation starts as soon as the cover is made, so the entry shows the cover in motion, not
// at rest.
const ScreenEntry COVER("LoadScenePanel", [](Driver&) {
  Templates::Instantiate(ResourceUtils::LOAD_SCENE_PANEL)->Get<LoadScenePanel>()->PlayShrinkMaskAnim();
});

const ScreenEntry PRIVACY("PrivacyPanel", [](Driver&) { ShowTemplate("Main/Prefabs/UI/Privacy/PrivacyPanel"); });
const ScreenEntry GAME_PRIVACY("RorivPrivacyPanel",
                               [](Driver&) { ShowTemplate("Main/Prefabs/UI/Privacy/RorivPrivacyPanel"); });
const ScreenEntry EGG("EggPanel", [](Driver&) { ShowTemplate("Main/Prefabs/UI/Privacy/EggPanel"); });
const ScreenEntry INSTALL("InstallPanel", [](Driver&) { InstallPanel::Show(); });

}  // namespace
}  // namespace drive
