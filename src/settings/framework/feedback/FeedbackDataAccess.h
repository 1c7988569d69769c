#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"

class PictureCell;

namespace Brisko::Dialog {

/// What `FeedbackPanel` leaves to the game: reading the form, and telling the player how it went.
class FeedbackDataAccess {
 public:
  /// Of the file service.
  virtual std::string GetApiKey() const = 0;
  /// The texts of the ticked options.
  virtual std::vector<std::string> GetOptions() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual std::string GetEmail() const = 0;

  /// An option or a description is needed.
  virtual void ContentIncompletedWarning() = 0;
  virtual void EmailIncompletedWarning() = 0;
  /// The player has refused access to the gallery.
  virtual void ProcessingPermissionDenied() = 0;
  virtual void ImageFailedWarning() = 0;
  virtual void ShowLoading() = 0;
  virtual void DismissLoading() = 0;
  virtual void ShowResultPanel(bool ok) = 0;
  /// An empty slot, at once.
  virtual engine::Handle<PictureCell> InstantiatePictureCell(engine::ObjectRef parent) = 0;

 protected:
  ~FeedbackDataAccess() = default;
};

}  // namespace Brisko::Dialog
