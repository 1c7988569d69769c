/*
 * Puts up the sheet that asks the player about one purchase and passes the answer back through a
 * callback, which Show stores in the new component and Answer takes out again.
 */
#include "platform/desktop/standins/BillingSheet.h"

#include <utility>

#include "engine/scene/Templates.h"
#include "engine/text/Localized.h"
#include "engine/ui/Button.h"

namespace platform {

ENGINE_COMPONENT(BillingSheet);

void BillingSheet::Show(const std::string& productId, Callback done) {
  const engine::ObjectRef sheet = engine::Templates::Instantiate(TEMPLATE);
  if (!sheet) return done(false);
  sheet->Persist();
  sheet->Find<engine::Localized>("Sheet/Product/Name")->Set(PRODUCT_TABLE, productId);
  sheet->Get<BillingSheet>()->_done = std::move(done);
}

void BillingSheet::OnCreate() {
  Find<engine::Button>("Sheet/ConfirmBtn")->OnClick.Add(this, [this] { Answer(true); });
  Find<engine::Button>("Sheet/CancelBtn")->OnClick.Add(this, [this] { Answer(false); });
}

void BillingSheet::Answer(bool isBought) {
  Object()->Destroy();
  // Emptying the member first means that a second click finds no callback to run.
  if (const Callback done = std::exchange(_done, {})) done(isBought);
}

}  // namespace platform
