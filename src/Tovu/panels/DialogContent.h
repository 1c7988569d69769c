#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/text/TextArgs.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Tovu {

class Tovu_Text;

enum class DialogColor { Blue = 0, Red = 1, Purple = 2 };

/// Base of every dialog body: its result, its animations, its colour, and the optional children "Ribbon",
/// "Ribbon/Title", "Ribbon/CloseButton" and "TipsBg/Side".
class DialogContent : public engine::Component {
 public:
  enum class EnterAnimType { None = 0, Popup = 1, SlideFromTop = 2 };
  enum class ExitAnimType { None = 0, FadeOut = 1, SlideToBottom = 2 };

  /// Still open. A body declares positive results for its own buttons.
  static constexpr int RESULT_UNKNOW = -1;
  static constexpr int RESULT_CLOSE = 0;

  bool PlayOnStart = true;
  EnterAnimType EnterAnim = EnterAnimType::Popup;
  /// For hiding too.
  ExitAnimType ExitAnim = ExitAnimType::FadeOut;

  /// Yields the result once there is one, even if the body is gone by then. Waiters are cancelled when the body goes
  /// without a result.
  engine::Task<int> GetResult() const;
  bool HasResult() const { return *_result != RESULT_UNKNOW; }
  /// Sets the result and leaves.
  void Dismiss(int result);
  void Show() { PlayEnterAnimation(); }
  /// Makes the body inactive and leaves its result open.
  void Hide() { PlayHideAnimation(); }

  void SetTitle(std::string text);
  void SetTitle(std::string table, std::string key, engine::TextArgs arguments = {});
  void SetAlpha(float alpha);
  engine::Task<> SetDialogColor(DialogColor color);

  virtual engine::Tween PlayEnterAnimation();
  virtual void PlayExitAnimation();
  virtual void PlayHideAnimation();
  engine::Tween PlayPopupEnterAnimation();
  engine::Tween PlaySlideFromTopAnimation();
  engine::Tween PlayFadeOutExitAnimation();
  engine::Tween PlaySlideToBottomAnimation();

 protected:
  /// An override of one of these three calls the base first.
  void Bind(engine::Fields& fields) override;
  /// When the body is created.
  virtual void SetUpHook();
  /// Before the body's first frame, after its opener has passed arguments in.
  virtual void StartHook();

  /// Answers the waiters without leaving.
  void SetResult(int result) { *_result = result; }

  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Handle<engine::Image> _bg;
  engine::Handle<engine::Image> _ribbon;
  engine::Handle<engine::Image> _tipsSide;
  engine::Handle<engine::Button> _closeBtn;
  engine::Handle<Tovu_Text> _title;
  engine::Vec3 _originPos{0};

 private:
  void OnCreate() final { SetUpHook(); }
  void OnStart() final { StartHook(); }
  void OnClickCloseButton() { Dismiss(RESULT_CLOSE); }
  void Leave(std::function<void()> atEnd);

  /// Shared with the waiters.
  std::shared_ptr<int> _result = std::make_shared<int>(RESULT_UNKNOW);
};

}  // namespace Tovu
