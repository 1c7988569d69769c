#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Hosts a holiday offer's dialog: grows it out of the icon, and closes it when its body has a result.
class HolidayDialog : public engine::Component {
 public:
  /// `beginPos` is a point of the screen.
  static engine::Task<engine::Handle<HolidayDialog>> Show(std::string key, engine::ObjectRef parent,
                                                          engine::Vec3 beginPos, std::string route);

  /// True when the bundle was bought and its rewards have been shown.
  engine::Event<bool> OnFinish;

 private:
  void PlayEnterAnim(engine::Vec3 beginPos);
  engine::Task<> StartAsync(std::string route);
};
