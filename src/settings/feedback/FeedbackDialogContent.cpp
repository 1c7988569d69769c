/*
 * Runs the contact form from its set-up to the notice that closes it. `SetUpHook` finds the parts
 * that `StartHook` then fills, so it has to run first. A submission is checked, then the pictures
 * are uploaded, and only when that succeeds does the entry go out with their addresses. The
 * outcome is shown in a separate body while the form is hidden, not destroyed, which is how its
 * input survives a failure. A refused gallery permission takes the same detour.
 */
#include "settings/feedback/FeedbackDialogContent.h"

#include <utility>

#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/overlays/Tovu_Toast.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "settings/feedback/FeedbackEntry.h"
#include "settings/feedback/FeedbackOptionToggle.h"
#include "settings/feedback/PictureSlots.h"

using namespace engine;

namespace {

void ShowToast(const char* key) { Tovu::Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), "TovuCommon", key); }

}  // namespace

ENGINE_COMPONENT(FeedbackDialogContent);

Task<Handle<FeedbackDialogContent>> FeedbackDialogContent::Show(ObjectRef parent, std::vector<std::string> optionKeys) {
  const auto form = co_await AddressableUtils::Open<FeedbackDialogContent>(PATH, parent);
  // The keys have to be in place before `StartHook` runs, since `SetUpOptions` reads them there
  // and not again.
  form->_optionKeys = std::move(optionKeys);
  co_return form;
}

platform::Json FeedbackDialogContent::GetFeedbackBaseInfo() { return FeedbackEntry::GetFeedbackBaseInfo(); }

void FeedbackDialogContent::Bind(Fields& fields) {
  DialogContent::Bind(fields);
  fields("OptionCell", _optionCell);
  fields("PictureCell", _pictureCell);
}

void FeedbackDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _closeBtn = Find<Button>("CloseButton");
  _scrollContent = Find<ScrollView>("ScrollView")->Content;
  _describeField = _scrollContent->Find<InputField>("DescribeField");
  _emailField = _scrollContent->Find<InputField>("EmailField");
}

void FeedbackDialogContent::StartHook() {
  DialogContent::StartHook();
  SetUpPictures(_scrollContent->Find("PicturePart"));
  SetUpOptions(_scrollContent->Find("Options"));
  Find<Button>("SubmitButton")->OnClick.Add(this, &FeedbackDialogContent::OnClickSubmitButton);
  Managers::Analytics->LogEvent("Feedback_show");
}

void FeedbackDialogContent::SetUpPictures(ObjectRef pictureNode) {
  // Copies the template key instead of capturing the form, so that the slots can make further
  // cells without reaching back into it.
  const auto makeCell = [key = _pictureCell](ObjectRef parent) {
    return Templates::Instantiate(key, parent)->Get<PictureCell>();
  };
  _pictures = pictureNode->Add<PictureSlots>(makeCell, pictureNode->GetAllInChildren<PictureCell>());
  _pictures->OnPictureAddFailedEvent.Add(this, &FeedbackDialogContent::OnPictureAddFailedEvent);
}

void FeedbackDialogContent::SetUpOptions(ObjectRef optionsNode) {
  _options = optionsNode->GetAllInChildren<FeedbackOptionToggle>();
  // Toggles already in the layout are used first, and only the shortfall is created: with three of
  // them and five keys, two are added. Afterwards every key has a toggle, which keeps the index in
  // the next loop in range. Toggles beyond the keys keep the text they came with.
  while (_options.size() < _optionKeys.size()) {
    _options.push_back(Templates::Instantiate(_optionCell, optionsNode)->Get<FeedbackOptionToggle>());
  }
  for (size_t i = 0; i < _optionKeys.size(); ++i) _options[i]->SetText(_optionKeys[i]);
  for (const auto& option : _options) option->SetOn(false);
}

std::vector<std::string> FeedbackDialogContent::ChosenOptions() const {
  std::vector<std::string> texts;
  for (const auto& option : _options) {
    // Collects the label as the player reads it, not its key, so the entry carries the reasons in
    // the language of the game.
    if (option->IsOn()) texts.push_back(option->GetText());
  }
  return texts;
}

void FeedbackDialogContent::OnClickSubmitButton() {
  if (CanSubmit()) UploadData();
}

bool FeedbackDialogContent::CanSubmit() const {
  // One ticked reason or some text is enough, but the address below is required in either case.
  // The early return means that the player sees one hint at a time.
  if (ChosenOptions().empty() && _describeField->Value().empty()) {
    ShowToast("Feedback-Tips1");
    return false;
  }
  const bool hasAddress = TextUtils::VerifyEmailThroughRegular(_emailField->Value());
  if (!hasAddress) ShowToast("Feedback-Tips2");
  return hasAddress;
}

Task<> FeedbackDialogContent::UploadData() {
  // Lives until this coroutine ends, so the overlay covers both the picture upload and the
  // sending.
  const BriskoLoading::Scope loading(Utils::GetCurrentUiCanvas());
  bool ok = co_await _pictures->UploadImage(ProjectConstants::FEEDBACK_API_KEY);
  if (ok) {
    ok = co_await FeedbackEntry::SendContact(ChosenOptions(), _describeField->Value(), _emailField->Value(),
                                             _pictures->Urls());
    FeedbackEntry::LogOutcome(ok);
  }
  // Not awaited: the overlay would otherwise stay until the player had dismissed the notice.
  ShowOutcome(ok);
}

Task<> FeedbackDialogContent::ShowOutcome(bool isSent) {
  co_await StepAsideFor(isSent ? SUCC_PATH : FAIL_PATH);
  if (isSent) co_return Dismiss(RESULT_CLOSE);
  // The class name is needed, because the static `Show` of this class hides the inherited one.
  DialogContent::Show();
}

Task<> FeedbackDialogContent::OnPictureAddFailedEvent(platform::GalleryPermission permission) {
  // With any other permission the gallery did open, so only the picture was at fault, and a toast
  // over the visible form will do.
  if (permission != platform::GalleryPermission::Denied) co_return ShowToast("Feedback-ImgLoadFail");
  co_await StepAsideFor(PIC_PERMISSION_PATH);
  platform::Pictures().OpenSettings();
  DialogContent::Show();
}

Task<> FeedbackDialogContent::StepAsideFor(std::string path) {
  Hide();
  const auto notice = co_await AddressableUtils::Open<DialogContent>(path);
  // Waits for the player to dismiss the notice. The form is still hidden then, and the caller
  // decides whether to show it again or to dismiss it.
  co_await notice->GetResult();
}
