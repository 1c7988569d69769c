#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows a fraction as a bar, with an optional label such as "46%" or "3/10". A filled image is filled; a simple or
/// sliced one grows from its left edge.
class ProgressBar : public engine::Component {
 public:
  enum class TextStyle { Percent = 0, Number = 1 };

  /// The objects that carry the bar's image and the label.
  engine::ObjectRef Bar;
  engine::ObjectRef Text;
  TextStyle Style = TextStyle::Percent;

  /// From 0 to 1.
  void SetPercent(float percent);
  /// A total of 0 shows an empty bar.
  void SetPercent(int count, int total);
  engine::Tween IncreaseTo(float percent, float duration, std::function<void(float)> callback = {});
  engine::Tween IncreaseTo(int count, float duration, std::function<void(int)> callback = {});
  /// Used from the next change on.
  void SetFormatStr(std::string format) { _formatStr = std::move(format); }

 protected:
  virtual void EnsureObject();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override { EnsureObject(); }
  void SetCount(float count);
  void UpdateProgress();

  engine::Handle<engine::Image> _barImage;
  engine::Handle<engine::Text> _label;
  int _currCount = 0;
  int _totalCount = 0;
  float _currPercent = 0;
  std::string _formatStr;
  /// Of a full bar that grows.
  float _width = 0;
};
