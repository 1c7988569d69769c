#pragma once

#include "settings/about/AboutPage.h"

namespace Brisko::Dialog {

/// The framework's about page, which also leads to the terms and the privacy policy.
class AboutPanel : public AboutPage {
 public:
  /// At once.
  static engine::Handle<AboutPanel> Show(engine::ObjectRef parent);

 private:
  void OnStart() override;
  void Close() override;
};

}  // namespace Brisko::Dialog
