/*
 * Loads the star box pop-up under the home page's UI and fills its bar once, when it starts. Both
 * buttons lead to CloseUI, which must be the way out, because it resumes the play button's
 * breathing that OnStart paused.
 */
#include "home/events/star_box/StarBoxPanel.h"

#include "Tovu/panels/Panel.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/Button.h"
#include "home/CountBar.h"
#include "home/HomeController.h"
#include "home/HomePage.h"

using namespace engine;

ENGINE_COMPONENT(StarBoxPanel);

void StarBoxPanel::Show() {
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::HOME_STAR_BOX_PANEL, HomeController::GetUIParent());
}

void StarBoxPanel::OnStart() {
  const ObjectRef popup = Find("PopupCommon");
  popup->Find<Button>("CloseBtn")->OnClick.Add(this, &StarBoxPanel::CloseUI);
  popup->Find<Button>("BtnBase")->OnClick.Add(this, &StarBoxPanel::CloseUI);

  const int stars = Managers::UserData->StarBoxCurGet();
  const CountBar bar(popup->Find("ProgressNode/Slider"), popup->Find("ProgressNode/Count"));
  // The count is an int, so without the cast a division by a whole interval would drop the
  // fraction.
  bar.Show(stars, ConfigManager::STARBOX_INTERVAL, static_cast<float>(stars) / ConfigManager::STARBOX_INTERVAL);
  HomePage::Current()->PausePlayBtnBreath();
}

void StarBoxPanel::CloseUI() {
  HomePage::Current()->ContinuesPlayBtnBreath();
  Panel::DestroyPanel(Object());
}
