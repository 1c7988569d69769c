#include "engine/anim/Animation.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Templates.h"
#include "platform/CallJournal.h"
#include "platform/StandIn.h"
#include "platform/Threads.h"
#include "platform/services/ShareSheet.h"

namespace platform {
namespace {

constexpr const char* NAME = "share";

engine::Task<> SayCopied() {
  const engine::ObjectRef notice = engine::Templates::Instantiate("Platform/ShareNotice");
  if (!notice) co_return;
  co_await notice->Get<engine::Animation>()->Play();
  notice->Destroy();
}

/// A desktop has no share sheet, so the text goes to the clipboard, and a notice says so.
/// `standin share shared`, `cancel` or `unknown` only answers.
class ShareStandIn : public StandIn, public ShareSheet {
 public:
  ShareStandIn() : StandIn({"shared", "cancel", "unknown"}) {}

  void Share(const std::string& text, const std::string& subject, std::function<void(ShareResult)> done) override {
    Journal().Record(CallKind::Native, NAME, {{"text", text}, {"subject", subject}});
    if (Mode() == SILENT) return;
    if (Mode() == ASK) {
      engine::Keyboard::SetClipboard(text);
      SayCopied();
    }
    PostToMainThread([done = std::move(done), result = Result()] { done(result); });
  }

 private:
  ShareResult Result() const {
    if (Mode() == "cancel") return ShareResult::NotShared;
    return Mode() == "unknown" ? ShareResult::Unknown : ShareResult::Shared;
  }
};

const StandInRegistration<ShareStandIn> REGISTRATION(NAME);

}  // namespace

ShareSheet& Sharing() { return GetStandIn<ShareStandIn>(NAME); }

}  // namespace platform
