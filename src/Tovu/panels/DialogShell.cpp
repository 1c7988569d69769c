#include "Tovu/panels/DialogShell.h"

#include "Tovu/panels/Tovu_Panel.h"
#include "engine/base/ScopeGuard.h"

namespace Tovu {

ENGINE_COMPONENT(DialogShell);

engine::Task<> DialogShell::CloseAfterResult() {
  // Also after a failure: a backdrop left open would hold the level for ever.
  const engine::ScopeGuard close([shell = Object()] {
    if (shell && shell->IsActive()) Tovu_Panel::DestroyPanel(shell);
  });
  const int result = co_await Body()->GetResult();
  co_await OnResult(result);
}

}  // namespace Tovu
