/*
 * Runs the contact form from opening to sending. The form's object supplies a FeedbackDataAccess
 * for reading fields and showing messages, while PictureSlots holds the pictures. A submit is
 * first checked by CanSubmit, then IEUploadData uploads the pictures and sends the message with
 * their addresses. The upload has to come first, because the addresses exist only after it.
 */
#include "settings/framework/feedback/FeedbackPanel.h"

#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "settings/DialogUtils.h"
#include "settings/feedback/FeedbackEntry.h"
#include "settings/feedback/PictureSlots.h"
#include "settings/framework/feedback/FeedbackDataAccess.h"

using namespace engine;

namespace Brisko::Dialog {

ENGINE_COMPONENT(FeedbackPanel);

Handle<FeedbackPanel> FeedbackPanel::Show(ObjectRef parent) {
  const std::string path = DialogUtils::FeedbackPath;
  return path.empty() ? nullptr : AddressableUtils::OpenNow<FeedbackPanel>(path, parent);
}

platform::Json FeedbackPanel::GetFeedbackBaseInfo() { return FeedbackEntry::GetFeedbackBaseInfo(); }

FeedbackDataAccess* FeedbackPanel::DataAccesser() const { return Object()->Peek<FeedbackDataAccess>(); }

void FeedbackPanel::OnCreate() {
  const ObjectRef body = Find("SafeArea/Bg");
  body->Find<Button>("CloseBtn")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
  body->Find<Button>("SubmitBtn")->OnClick.Add(this, &FeedbackPanel::OnSubmitClicked);
  _scrollContent = body->Find<ScrollView>("Scroll View")->Content;
  _scrollContent->Find<InputField>("DescribeField")->CharacterLimit = DESCRIBETION_MAX_LENGTH;
  _scrollContent->Find<InputField>("EmailField")->CharacterLimit = EMAILE_MAX_LENGTH;
}

void FeedbackPanel::OnStart() {
  // This check comes before the slots are made, since everything below reaches the data access
  // without testing it again.
  if (!DataAccesser()) {
    Log::Warning("Feedback don't have data");
    return Object()->Destroy();
  }
  for (const auto& option : _scrollContent->Find("Options")->GetAllInChildren<Toggle>()) option->SetOn(false);
  const auto makeCell = [this](ObjectRef parent) { return DataAccesser()->InstantiatePictureCell(parent); };
  // No cells are passed, so PictureSlots makes its first one through makeCell.
  _pictures = _scrollContent->Find("PicturePart")->Add<PictureSlots>(makeCell);
  _pictures->OnPictureAddFailedEvent.Add(this, &FeedbackPanel::OnPictureAddFailedEvent);
  Managers::Analytics->LogEvent("Feedback_show");
}

void FeedbackPanel::OnPictureAddFailedEvent(platform::GalleryPermission permission) const {
  // Only a refusal leads to the permission panel; any other state is reported as a picture that
  // failed to load.
  if (permission == platform::GalleryPermission::Denied) return DataAccesser()->ProcessingPermissionDenied();
  DataAccesser()->ImageFailedWarning();
}

void FeedbackPanel::OnSubmitClicked() {
  // A form that is already closing ignores the button, so it cannot start another upload.
  if (!Get<Panel>()->IsClosing() && CanSubmit()) IEUploadData();
}

bool FeedbackPanel::CanSubmit() const {
  FeedbackDataAccess& data = *DataAccesser();
  // One ticked option or some description is enough. With neither, the player gets this warning
  // alone and the email is not looked at yet.
  if (data.GetOptions().empty() && data.GetDescription().empty()) {
    data.ContentIncompletedWarning();
    return false;
  }
  const bool hasAddress = TextUtils::VerifyEmailThroughRegular(data.GetEmail());
  if (!hasAddress) data.EmailIncompletedWarning();
  return hasAddress;
}

Routine FeedbackPanel::IEUploadData() {
  FeedbackDataAccess& data = *DataAccesser();
  data.ShowLoading();
  bool ok = co_await _pictures->UploadImage(data.GetApiKey());
  // When a picture fails, nothing is sent and no outcome is logged, but the player still gets the
  // failure panel.
  if (ok) {
    ok = co_await FeedbackEntry::SendContact(data.GetOptions(), data.GetDescription(), data.GetEmail(),
                                             _pictures->Urls());
    FeedbackEntry::LogOutcome(ok);
  }
  // After a failure the form stays open with its input. Pictures that already have an address are
  // skipped on the next submit.
  if (ok) Panel::DestroyPanel(Object());
  data.ShowResultPanel(ok);
  data.DismissLoading();
}

}  // namespace Brisko::Dialog
