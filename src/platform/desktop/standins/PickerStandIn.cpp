#include <filesystem>
#include <memory>

#include "platform/Application.h"
#include "platform/Threads.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/desktop/standins/StandInSheet.h"
#include "platform/services/Gallery.h"

namespace platform {
namespace {

constexpr const char* NAME = "picker";
constexpr const char* CANCEL = "cancel";
constexpr const char* REFUSE = "refuse";
constexpr double POLL_SECONDS = 0.1;

/// The gallery: the desktop's file dialog, or without one a sheet that asks for a path.
///
/// `standin picker FILE` picks that file, `cancel` picks none, and `refuse` denies the permission.
class PickerStandIn : public StandIn, public Gallery {
 public:
  PickerStandIn() : StandIn({CANCEL, REFUSE, "*"}) {}

  GalleryPermission PickImage(const std::string&, const std::string& mimeType, Done done) override {
    ServiceRecords::Note(NAME, "pickImage", mimeType);
    if (Mode() == REFUSE) return GalleryPermission::Denied;
    if (Mode() == ASK) {
      Ask(std::move(done));
    } else if (Mode() != SILENT) {
      Answer(std::move(done), Mode() == CANCEL ? "" : Mode());
    }
    return GalleryPermission::Granted;
  }

  /// A desktop has no such page, and needs none.
  void OpenSettings() override { ServiceRecords::Note(NAME, "openSettings"); }

 private:
  static void Answer(Done done, const std::string& path) {
    PostToMainThread([done, path] { done(path.empty() ? "" : std::filesystem::absolute(path).string()); });
  }

  void Ask(Done done) {
    // This closes a dialog that an earlier form left open.
    _dialog = App().HasBrowser ? FileDialog::OpenForPicture() : nullptr;
    if (_dialog) return Poll(_dialog, std::move(done));
    StandInSheet::Show("Platform/PickerSheet",
                       [done](std::optional<std::string> path) { Answer(done, path.value_or("")); });
  }

  static void Poll(std::weak_ptr<FileDialog> dialog, Done done) {
    const std::optional<std::string> path = dialog.expired() ? "" : dialog.lock()->Result();
    if (path) return Answer(done, *path);
    PostToMainThreadAfter(POLL_SECONDS, [dialog, done] { Poll(dialog, done); });
  }

  std::shared_ptr<FileDialog> _dialog;
};

const StandInRegistration<PickerStandIn> REGISTRATION(NAME);

}  // namespace

Gallery& Pictures() { return GetStandIn<PickerStandIn>(NAME); }

}  // namespace platform
