#pragma once

#include <functional>

#include "Tovu/panels/DialogContent.h"
#include "Tovu/panels/Tovu_Panel.h"

namespace Tovu {

/// The dimmed backdrop of a kit dialog. Given a body, it waits for the body's result, calls back and closes itself.
/// Without one it is simply the kit panel that `Tovu_Panel::DestroyPanel` can close.
class Dialog : public Tovu_Panel {
 public:
  enum class EnterAnimType { None = 0, FadeIn = 1 };
  enum class ExitAnimType { None = 0, FadeOut = 1 };

  static constexpr const char* PATH = "Tovu/Base/Dialog/Dialog.prefab";

  /// Opens a host under `parent` and moves `content` into it.
  static engine::Task<engine::Handle<Dialog>> ShowWithContent(engine::ObjectRef parent,
                                                              engine::Handle<DialogContent> content,
                                                              std::function<void()> callback = {});
  /// For a scope guard round the wait for a body: a backdrop left open by a failure would hold the level for ever.
  static void CloseIfOpen(engine::ObjectRef host);

  EnterAnimType EnterAnim = EnterAnimType::FadeIn;
  ExitAnimType ExitAnim = ExitAnimType::FadeOut;

  /// Ignored when a body is hosted already.
  void AddDialogContent(engine::Handle<DialogContent> content, std::function<void()> callback = {});

  void PlayEnterAnimation() override;
  void PlayExitAnimation() override;
  void PlayFadeInEnterAnimation();
  void PlayFadeOutExitAnimation();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  engine::Task<> AsyncWaitForCompletion(std::function<void()> callback);

  engine::ObjectRef _safeArea;
  engine::Handle<DialogContent> _content;
};

}  // namespace Tovu
