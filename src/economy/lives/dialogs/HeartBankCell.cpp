/*
 * Builds one row of the heart bank: Show opens the prefab and fills it before handing it back, and
 * a press on the row's button is passed on with the row itself as argument. The row spends
 * nothing; that is left to the listener.
 */
#include "economy/lives/dialogs/HeartBankCell.h"

#include "core/ScreenHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(HeartBankCell);

Task<Handle<HeartBankCell>> HeartBankCell::Show(ObjectRef parent, FreeHeart freeHeart) {
  const auto cell = co_await AddressableUtils::Open<HeartBankCell>(PATH, parent);
  cell->Init(freeHeart);
  co_return cell;
}

void HeartBankCell::Init(const FreeHeart& freeHeart) {
  constexpr const char* TABLE = LocalizationManager::TOVU_COMMON_STRING_TABLE;
  const auto title = Find<Text>("Bg/Type");
  // A team life is titled with its source's name, escaped, and with an empty title when it has
  // none.
  if (freeHeart.Type == FreeHeartType::Team) {
    title->Content = Text::Escape(freeHeart.SourceName.value_or(""));
  } else {
    SetLocalizedString(title, TABLE, BaseHeartManager::GetCellLocalizationKey(freeHeart.Type));
  }
  SetLocalizedString(Find("Bg/FreeContent"), TABLE, BaseHeartManager::GetCellContentKey(freeHeart.Type));
}

void HeartBankCell::OnStart() {
  Find<Button>("Bg/UseBtn")->OnClick.Add(this, [this] { OnFreeHeartUsed(this); });
}
