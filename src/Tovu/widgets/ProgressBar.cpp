/*
 * Turns a percentage or a count into the extent of a bar and the text of its label. `EnsureObject`
 * has to run first, as it finds the image and label and fixes the full width. Every change,
 * animated or not, then ends in `UpdateProgress`, which redraws both from the stored values.
 */
#include "Tovu/widgets/ProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/text/Strings.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::Bind(Fields& fields) {
  fields("Bar", Bar);
  fields("Text", Text);
  fields("Style", Style);
  fields("FormatStr", _formatStr);
}

void ProgressBar::EnsureObject() {
  const auto image = Bar ? Bar->Get<Image>() : nullptr;
  // A tiled image is not taken up here.
  if (image && image->Type != ImageType::Tiled) _barImage = image;
  // Pins the bar by its left edge so that a new width extends it to the right. The rectangle is
  // read before the anchors and pivot change. With a width of 200 and a centred pivot at x = 0,
  // the edge lies at -100.
  if (_barImage && _barImage->Type != ImageType::Filled) {
    const Rect rect = Bar->LocalRect();
    const Vec3 leftEdge = Bar->LocalPosition() + Vec3(rect.X, rect.Center().y, 0);
    Bar->AnchorMin = Bar->AnchorMax = Vec2(0.5f);
    Bar->Pivot = {0, 0.5f};
    Bar->SizeDelta = rect.Size();
    Bar->SetLocalPosition(leftEdge);
    _width = rect.Width;
  }
  if (!Text) return;
  _label = Text->Get<engine::Text>();
  if (_formatStr.empty()) _formatStr = Style == TextStyle::Number ? "{0:D}/{1:D}" : "{0:0}%";
}

void ProgressBar::SetPercent(float percent) {
  _currPercent = percent;
  UpdateProgress();
}

void ProgressBar::SetPercent(int count, int total) {
  _totalCount = total;
  SetCount(static_cast<float>(count));
}

void ProgressBar::SetCount(float count) {
  // The label drops the fraction while the bar keeps it: 3.7 of 10 shows 3 but fills 0.37.
  _currCount = static_cast<int>(count);
  SetPercent(_totalCount == 0 ? 0 : count / static_cast<float>(_totalCount));
}

Tween ProgressBar::IncreaseTo(float percent, float duration, std::function<void(float)> callback) {
  return tween::Value(this, _currPercent, percent, duration, [this](float value) { SetPercent(value); })
      .OnComplete([percent, callback = std::move(callback)] {
        if (callback) callback(percent);
      });
}

Tween ProgressBar::IncreaseTo(int count, float duration, std::function<void(int)> callback) {
  const auto step = [this](float value) { SetCount(value); };
  return tween::Value(this, static_cast<float>(_currCount), static_cast<float>(count), duration, step)
      .OnComplete([this, callback = std::move(callback)] {
        // Passes the count the bar has reached, while the percentage version passes the requested
        // target.
        if (callback) callback(_currCount);
      });
}

void ProgressBar::UpdateProgress() {
  if (_barImage && _barImage->Type == ImageType::Filled) {
    _barImage->FillAmount = Clamp01(_currPercent);
  } else if (_barImage) {
    Bar->SizeDelta.x = _width * _currPercent;
  }
  if (!_label) return;
  _label->Content = Style == TextStyle::Number ? Strings::Format(_formatStr, {_currCount, _totalCount})
                                               : Strings::Format(_formatStr, {std::lround(_currPercent * 100)});
}
