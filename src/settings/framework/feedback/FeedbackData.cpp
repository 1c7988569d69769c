/*
 * Reads the contact form's fields and shows the player its messages, on behalf of the
 * FeedbackPanel on the same object. FeedbackPanel finds this class through the FeedbackDataAccess
 * interface and decides when each call is made. The toasts, the permission panel and the result
 * panel go under the form's parent, so they do not depend on the form staying open. The loading
 * panel is the one piece of state that changes later, and it is dismissed at the latest when this
 * component is destroyed.
 */
#include "settings/framework/feedback/FeedbackData.h"

#include <utility>

#include "Tovu/overlays/Tovu_Toast.h"
#include "Tovu/panels/Panel.h"
#include "ads/AdLoading.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/network/NetworkManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "platform/Application.h"
#include "settings/feedback/PictureCell.h"
#include "settings/framework/feedback/FeedbackPanel.h"

using namespace engine;

namespace Brisko::Dialog {
namespace {

constexpr const char* CELL_PATH = "Main/FeedBack/Prefabs/PictureCell.prefab";
constexpr const char* PERMISSION_PATH = "Main/FeedBack/Prefabs/PicturePermissionDeniedPanel.prefab";
constexpr const char* SUCCESS_PATH = "Main/FeedBack/Prefabs/FeedbackSuccessPanel.prefab";
constexpr const char* FAIL_PATH = "Main/FeedBack/Prefabs/FeedbackFailPanel.prefab";

}  // namespace

ENGINE_COMPONENT(FeedbackData);

std::string FeedbackData::GetUId() { return Managers::CloudServices->AnalyticsInstanceId(); }

std::string FeedbackData::GetPkgName() { return platform::Application::IDENTIFIER; }

std::string FeedbackData::GetInstallVersion() { return Managers::UserData->InstallVersion(); }

std::string FeedbackData::GetNetworkType() { return NetworkManager::GetNetWorkType(); }

void FeedbackData::OnCreate() {
  _scrollContent = Find<ScrollView>("SafeArea/Bg/Scroll View")->Content;
  // A FeedbackPanel that is already on the object is kept, so the form does not get two.
  Object()->GetOrAdd<FeedbackPanel>();
}

std::string FeedbackData::GetApiKey() const { return ProjectConstants::FEEDBACK_API_KEY; }

std::vector<std::string> FeedbackData::GetOptions() const {
  std::vector<std::string> texts;
  for (const ObjectRef& option : _scrollContent->Find("Options")->Children()) {
    if (!option->Get<Toggle>()->IsOn()) continue;
    // Keys count from one while sibling indexes count from zero: the third option has index 2 and
    // uses Feedback-option3. The order of the children therefore has to match the keys.
    texts.push_back(TextUtils::GetChValueOf(fmt::format("Feedback-option{}", option->SiblingIndex() + 1)));
  }
  return texts;
}

std::string FeedbackData::GetDescription() const { return _scrollContent->Find<InputField>("DescribeField")->Value(); }

std::string FeedbackData::GetEmail() const { return _scrollContent->Find<InputField>("EmailField")->Value(); }

void FeedbackData::ShowToast(const char* key) const { Tovu::Tovu_Toast::Show(Object()->Parent(), key); }

void FeedbackData::ProcessingPermissionDenied() {
  AddressableUtils::AsyncLoadAsSceneObject(PERMISSION_PATH, Object()->Parent());
}

void FeedbackData::ShowLoading() { _loadingPanel = AdLoading::Show()->Object(); }

// The field is emptied before the panel is destroyed, so a second call, such as the one from
// OnDestroy, does not pass the same panel again. With nothing loading, DestroyPanel receives null.
void FeedbackData::DismissLoading() { Panel::DestroyPanel(std::exchange(_loadingPanel, nullptr)); }

void FeedbackData::ShowResultPanel(bool ok) {
  AddressableUtils::OpenNow<Panel>(ok ? SUCCESS_PATH : FAIL_PATH, Object()->Parent());
}

Handle<PictureCell> FeedbackData::InstantiatePictureCell(ObjectRef parent) {
  // The slot is opened synchronously because the caller needs its handle right away to listen to
  // its events.
  return AddressableUtils::OpenNow<PictureCell>(CELL_PATH, parent);
}

}  // namespace Brisko::Dialog
