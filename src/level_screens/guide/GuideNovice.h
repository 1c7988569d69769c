#pragma once

#include "engine/tasks/Task.h"
#include "level/GameController.h"
#include "level_screens/guide/GuideBase.h"

class HandCom;

/// The first level: the hand shows two drags, each of which makes a match. Only the good that it shows can be moved.
class GuideNovice : public GuideBase {
 public:
  void StartGuide() override { Guide(); }

 private:
  engine::Task<> Guide();
  GoodView Target() const { return _noviceGuideStage == 1 ? _targetGoodOne : _targetGoodTwo; }
  void SetTarget();
  void RefreshStage();
  void ChangeGuideStage();
  void OnGuideFinish() override;

  engine::Handle<GameController> _game;
  engine::Handle<HandCom> _handCom;
  /// 1 or 2.
  int _noviceGuideStage = 1;
  GoodView _targetGoodOne, _targetGoodTwo;
  /// Where the target stood when the hand was aimed.
  engine::Vec3 _recordGoodPos{0};
};
