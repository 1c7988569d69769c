/*
 * Awaits the body's result and then OnResult, while a guard made beforehand closes the shell even
 * when either one fails.
 */
#include "Tovu/panels/DialogShell.h"

#include "Tovu/panels/Dialog.h"
#include "engine/base/ScopeGuard.h"

namespace Tovu {

ENGINE_COMPONENT(DialogShell);

engine::Task<> DialogShell::CloseAfterResult() {
  const engine::ScopeGuard close([shell = Object()] { Dialog::CloseIfOpen(shell); });
  const int result = co_await Body()->GetResult();
  co_await OnResult(result);
}

}  // namespace Tovu
