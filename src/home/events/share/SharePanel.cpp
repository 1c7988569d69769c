/*
 * Wires the two buttons of the share pop-up, builds the localized invitation and passes it to the
 * platform's share sheet, logging each stage on the way.
 */
#include "home/events/share/SharePanel.h"

#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/Button.h"
#include "platform/services/ShareSheet.h"

using namespace engine;

ENGINE_COMPONENT(SharePanel);

void SharePanel::OnStart() {
  Find<Button>("PopupCommon/CloseBtn")->OnClick.Add(this, &SharePanel::OnCloseBtnClicked);
  Find<Button>("PopupCommon/ClaimBtn")->OnClick.Add(this, &SharePanel::OnClaimBtnClicked);
  // Logged whenever the panel starts, so an automatic opening counts just like a tap on the icon.
  Managers::Analytics->LogEvent("Invite_click");
}

void SharePanel::OnCloseBtnClicked() { Panel::DestroyPanel(Object()); }

void SharePanel::OnClaimBtnClicked() {
  Managers::Analytics->LogEvent("Invite_page_share");
  StartShare();
}

void SharePanel::StartShare() {
  const std::string text = TextUtils::GetLocalizedString("Share-Content") + " " + ProjectConstants::SHARE_URL;
  // The callback captures nothing of the panel, so the result may arrive after the panel has been
  // closed.
  platform::Sharing().Share(text, "Invite Friends", [](platform::ShareResult result) {
    if (result == platform::ShareResult::Shared) Managers::Analytics->LogEvent("Invite_success");
  });
}
