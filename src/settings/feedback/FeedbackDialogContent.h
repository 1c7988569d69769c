#pragma once

#include <string>
#include <vector>

#include "Tovu/panels/DialogContent.h"
#include "platform/Json.h"
#include "platform/services/Gallery.h"

namespace engine {
class InputField;
}
class FeedbackOptionToggle;
class PictureSlots;

/// The contact form: reasons to tick, a text, an e-mail address and up to three pictures. After a failure it comes back
/// with all that was entered.
class FeedbackDialogContent : public Tovu::DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Feedback/Prefab/FeedbackDialogContent.prefab";
  static constexpr const char* SUCC_PATH = "Tovu/Feedback/Prefab/FeedbackSuccContent.prefab";
  static constexpr const char* FAIL_PATH = "Tovu/Feedback/Prefab/FeedbackFailContent.prefab";
  static constexpr const char* PIC_PERMISSION_PATH = "Tovu/Feedback/Prefab/PicturePermissionDeniedContent.prefab";

  /// The body alone, without a backdrop. `optionKeys` name the reasons in the table "Language".
  static engine::Task<engine::Handle<FeedbackDialogContent>> Show(engine::ObjectRef parent,
                                                                  std::vector<std::string> optionKeys);
  static platform::Json GetFeedbackBaseInfo();

 private:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;
  void StartHook() override;
  void SetUpPictures(engine::ObjectRef pictureNode);
  void SetUpOptions(engine::ObjectRef optionsNode);

  std::vector<std::string> ChosenOptions() const;
  void OnClickSubmitButton();
  /// Tells the player what is missing.
  bool CanSubmit() const;
  engine::Task<> UploadData();
  engine::Task<> ShowOutcome(bool isSent);
  engine::Task<> OnPictureAddFailedEvent(platform::GalleryPermission permission);
  /// Hides the form, and shows another body until that is dismissed.
  engine::Task<> StepAsideFor(std::string path);

  /// Template keys.
  std::string _optionCell;
  std::string _pictureCell;
  std::vector<std::string> _optionKeys;

  engine::ObjectRef _scrollContent;
  engine::Handle<engine::InputField> _describeField;
  engine::Handle<engine::InputField> _emailField;
  std::vector<engine::Handle<FeedbackOptionToggle>> _options;
  engine::Handle<PictureSlots> _pictures;
};
