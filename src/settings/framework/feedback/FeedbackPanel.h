#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "platform/Json.h"
#include "platform/services/Gallery.h"

class PictureSlots;

namespace Brisko::Dialog {

class FeedbackDataAccess;

/// The framework's contact form. It needs a `FeedbackDataAccess` on its object, and removes itself without one.
class FeedbackPanel : public engine::Component {
 public:
  static constexpr int DESCRIBETION_MAX_LENGTH = 990;
  static constexpr int EMAILE_MAX_LENGTH = 100;

  /// At once. Absent when the game has no template for it.
  static engine::Handle<FeedbackPanel> Show(engine::ObjectRef parent);
  static platform::Json GetFeedbackBaseInfo();

 private:
  void OnCreate() override;
  void OnStart() override;
  FeedbackDataAccess* DataAccesser() const;
  void OnPictureAddFailedEvent(platform::GalleryPermission permission) const;
  void OnSubmitClicked();
  /// Has the player told what is missing.
  bool CanSubmit() const;
  engine::Routine IEUploadData();

  engine::ObjectRef _scrollContent;
  engine::Handle<PictureSlots> _pictures;
};

}  // namespace Brisko::Dialog
