#pragma once

#include "level/play/LevelPart.h"

/// The three tools: the hint takes a set, the refresh lays the goods out anew, and more time freezes the clock.
class LevelTools : public LevelPart {
 public:
  /// The seconds from one tool to the next.
  static constexpr float TOOL_INTERVAL = 2.1f;

  using LevelPart::LevelPart;

  bool CanUseTool() const;
  /// Whether the views are being replaced. Touches wait for that.
  bool IsRefreshing() const { return _disableTouch; }
  bool IsChangingBoard() const { return _isHinting || _disableTouch; }
  /// Once a frame.
  void CoolDown();

  engine::Task<> UseHint();
  engine::Task<> UseRefresh();
  engine::Task<> UseMoreTime();
  /// A revive's refresh is not a tool's.
  engine::Task<> DoRefresh(bool isToolRefresh);
  /// Shuffles the goods in view among their places.
  void DoExchange();

 private:
  /// Spends one of the tool, or offers to sell one and gives false.
  bool TrySpend(ToolType tool);
  void ShowBuyToolPanel(ToolType tool);
  void HoldClock();
  void DoMoreTime();

  engine::Task<> DoHint();
  /// Lets the board take a set, and gives the views of those of its goods that stood on shelves.
  GoodViews AutoFindMatches();
  /// Fills the set up with views for the goods that came from the hidden pool.
  void CompleteSet(GoodViews& set);
  void LineUp(const GoodViews& set);
  engine::Task<> ShowHintEffect(engine::Vec3 position);
  /// Shows the back rows that the board deals after a hint. Gives the shelves that have nothing in front of those.
  std::vector<int> RefillBackRows();
  engine::Task<> FinishHint(GoodViews set);

  float _toolInterval = 0;
  bool _disableTouch = false;
  bool _isHinting = false;
};
