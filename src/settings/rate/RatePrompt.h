#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

/// Base of the panels that ask for stars. Five lead to the store's review, fewer to a form.
class RatePrompt : public engine::Component {
 protected:
  /// `bodyPath` leads to the parent of the stars and of "CloseBtn".
  explicit RatePrompt(std::string bodyPath) : _bodyPath(std::move(bodyPath)) {}

  virtual void ShowFeedbackPanel(int starIndex, engine::ObjectRef parent) = 0;

 private:
  void OnStart() override;
  void OnStarBoxChanged(int index);
  void OnCloseClicked();

  std::string _bodyPath;
};
