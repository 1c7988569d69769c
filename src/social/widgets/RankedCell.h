#pragma once

#include <array>

#include "Tovu/lists/TableViewCell.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tovu {

/// Base of the rows that have a place in a list: a member, a player, a team. The player's own has other colours.
class RankedCell : public Brisko::TableViewCell {
 public:
  /// A rank beyond this one reads "200+".
  static constexpr int LAST_SHOWN_RANK = 200;

  /// Slides in from the right, overshoots and settles.
  engine::Tween PlayEnterAnimation(float delay);

 protected:
  void Bind(engine::Fields& fields) override;
  /// Sets the background, the medal or number, and the name. The best `rank` is 1.
  void ShowEntry(int rank, const std::string& name, bool isSelf);
  // These two colour a part below "Bg" for the entry being shown.
  void ShowCaption(std::string_view path) const;
  void ShowNumber(std::string_view path, std::string number) const;

 private:
  engine::SpriteRef GetRankTexture(int rank) const;

  engine::SpriteRef _selfBg, _otherBg;
  engine::SpriteRef _selfLabelBg, _otherLabelBg;
  engine::SpriteRef _selfBadge, _otherBadge;
  std::array<engine::SpriteRef, 3> _medals;
  bool _isSelf = false;
};

}  // namespace Tovu
