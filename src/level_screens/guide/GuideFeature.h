#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "level/GameController.h"
#include "level_screens/guide/GuideBase.h"

class FeatureGuide;
class HandCom;

/// Introduces a special kind of goods: dims all but one set of them, and shows the drag that matches it.
class GuideFeature : public GuideBase {
 public:
  void StartGuide() override;

 protected:
  /// The key of the explanation, and the seconds between the level's opening and the lesson.
  GuideFeature(const char* textKey, float delay) : _textKey(textKey), _delay(delay) {}

 private:
  /// The board's kinds of this sort. The first is shown.
  virtual const std::vector<int>& FeaturedKinds(const GameData& board) const = 0;
  virtual void MarkDone(GameData& board) const = 0;

  engine::Task<> Guide();
  engine::Task<> WaitForOpening();
  /// False when the board no longer stands as the lesson needs it.
  bool FindRoriv();
  void SetUI(bool isShow);
  void ShowPanel();
  void RaiseRoriv();
  void ResetHandTrail();
  void RefreshGuide();
  void StopGuide(const GoodViews& matched, engine::Vec3);
  void OnGuideFinish() override;

  const char* _textKey;
  float _delay;
  engine::Handle<GameController> _game;
  engine::Handle<FeatureGuide> _featureGuide;
  engine::Handle<HandCom> _handCom3D;
  int _targetId = 0;
  /// The front goods of that kind, the one to drag, and the one to drop it beside.
  GoodViews _startGoodList;
  GoodView _startGood, _endGood;
  /// Where the good to drag stood when the hand was aimed.
  engine::Vec3 _recordPos{0};
};
