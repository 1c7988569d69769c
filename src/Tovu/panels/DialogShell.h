#pragma once

#include "Tovu/panels/DialogContent.h"

namespace Tovu {

/// Base of a dialog whose template holds its own body: waits for that body's result, acts on it, then closes.
/// Its object also carries a `Dialog`, which does the closing.
class DialogShell : public engine::Component {
 protected:
  /// The first body below this object.
  template <class T = DialogContent>
  engine::Handle<T> Body() const {
    return Object()->GetInChildren<T>(true);
  }

  /// Starts the wait. An override calls the base.
  void OnStart() override { CloseAfterResult(); }
  /// What happens between the result and the close. The body may be gone by now.
  virtual engine::Task<> OnResult(int /*result*/) { return {}; }

 private:
  engine::Task<> CloseAfterResult();
};

}  // namespace Tovu
