/*
 * Logs that the privacy question was shown; on acceptance, stores the answer, logs the click and
 * removes the panel. A derived panel can extend `OnCreate`.
 */
#include "core/scenes/PrivacyPanel.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(PrivacyPanel);

void PrivacyPanel::OnCreate() {
  Managers::Analytics->LogEvent("Privacy_dialog_show");
  Find<engine::Button>("SafeArea/Bg/AcceptBtn")->OnClick.Add(this, &PrivacyPanel::Accept);
}

void PrivacyPanel::Accept() {
  Managers::UserData->SetIsAcceptPrivacy(true);
  Managers::Analytics->LogEvent("Privacy_accept_click");
  Object()->Destroy();
}
