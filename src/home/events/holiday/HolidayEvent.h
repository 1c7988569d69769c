#pragma once

#include "home/IHomeEventBase.h"
#include "home/events/holiday/HolidayOffer.h"

class HolidayDialog;

/// The icon of a holiday offer. It counts down to the end of the window, and leaves the page then or when bought.
class HolidayEvent : public IHomeEventBase {
 public:
  /// The least seconds between two automatic openings.
  static constexpr int PopCd = 7200;

  HomeEvent GetEventType() const override { return _offer.Kind; }
  void StartProgress() override { IsFinish = true; }
  void PlayIconIdle() override { PlayIconAnimation("idle"); }

  int64_t GetEndTime() const { return _endTime; }
  int64_t SecondsLeft() const;
  void RefreshState();
  /// Opens the dialog unless it has opened by itself lately, and waits until it is gone.
  engine::Task<> PopUpIfDue();

 protected:
  explicit HolidayEvent(const HolidayOffer& offer) : _offer(offer) {}
  /// The dialog grows out of the icon.
  engine::Task<engine::Handle<HolidayDialog>> ShowDialog(std::string route);

 private:
  void Init() override;
  void OnClickBtn() { ShowDialog(_offer.IconRoute); }
  void OnPurchaseFinished(const std::string& product, bool isSuccess);
  engine::Task<> RefreshCountDown();

  const HolidayOffer& _offer;
  int64_t _endTime = 0;
};
