#pragma once

#include "social/clients/RankData.h"
#include "social/widgets/RankedCell.h"

namespace Tovu::Rank {

/// One row of the players' board.
class UserRankCell : public RankedCell {
 public:
  static constexpr float HEIGHT = 112;

  /// The player's own row shows the name, picture and level of this moment.
  void Init(const UserRankData& data, bool isSelf);

 private:
  void SetUpHook() override;
};

}  // namespace Tovu::Rank
