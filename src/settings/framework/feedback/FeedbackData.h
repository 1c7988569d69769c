#pragma once

#include "engine/scene/Component.h"
#include "settings/framework/feedback/FeedbackDataAccess.h"

namespace Brisko::Dialog {

/// This game's side of the framework's contact panel. It adds the `FeedbackPanel` to an object that has none.
class FeedbackData : public engine::Component, public FeedbackDataAccess {
 public:
  static std::string GetUId();
  static std::string GetPkgName();
  static std::string GetInstallVersion();
  static std::string GetNetworkType();

  std::string GetApiKey() const override;
  /// In Simplified Chinese, whatever the player's language.
  std::vector<std::string> GetOptions() const override;
  std::string GetDescription() const override;
  std::string GetEmail() const override;

  void ContentIncompletedWarning() override { ShowToast("Feedback-No-Choose"); }
  void EmailIncompletedWarning() override { ShowToast("Feedback-Email-Check"); }
  void ProcessingPermissionDenied() override;
  void ImageFailedWarning() override { ShowToast("Feedback-Load-Fail"); }
  void ShowLoading() override;
  void DismissLoading() override;
  void ShowResultPanel(bool ok) override;
  engine::Handle<PictureCell> InstantiatePictureCell(engine::ObjectRef parent) override;

 private:
  void OnCreate() override;
  void OnDestroy() override { DismissLoading(); }
  void ShowToast(const char* key) const;

  engine::ObjectRef _scrollContent;
  engine::ObjectRef _loadingPanel;
};

}  // namespace Brisko::Dialog
