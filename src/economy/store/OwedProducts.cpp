/*
 * Remembers purchases that still have to be granted. The debts are listed in the preferences,
 * while the receipt of the last grant goes into the dictionary beside the granted items. Comparing
 * the two after a restart shows whether a debt still listed was already granted.
 */
#include "economy/store/OwedProducts.h"

#include <algorithm>
#include <sstream>

#include "backend/data/SyncDataManager.h"
#include "backend/data/UserDataKeys.h"
#include "core/Managers.h"
#include "core/utils/TextUtils.h"
#include "platform/Preferences.h"
#include "platform/RandomSource.h"

using platform::Prefs;

namespace {

/// In the dictionary: the receipt of the last purchase that was granted.
constexpr const char* LAST_GRANT = "last_granted_purchase";
// A product id must contain neither this mark nor a comma, or `All` would split its entry in the
// wrong place.
constexpr char RECEIPT_MARK = '#';

/// "product#receipt,product#receipt"
void Store(const std::vector<OwedProducts::Debt>& debts) {
  if (debts.empty()) return Prefs().DeleteKey(UserDataKeys::OwedProducts);
  std::vector<std::string> entries;
  entries.reserve(debts.size());
  for (const auto& debt : debts) entries.push_back(debt.ProductId + RECEIPT_MARK + debt.Receipt);
  Prefs().SetString(UserDataKeys::OwedProducts, TextUtils::FormatStrings(entries, ","));
}

}  // namespace

std::vector<OwedProducts::Debt> OwedProducts::All() {
  std::vector<Debt> debts;
  std::istringstream list(Prefs().GetString(UserDataKeys::OwedProducts));
  for (std::string entry; std::getline(list, entry, ',');) {
    const size_t mark = entry.find(RECEIPT_MARK);
    // "a#1,b" gives product a with receipt 1, and b with an empty receipt, which `IsInDictionary`
    // never matches.
    debts.push_back({entry.substr(0, mark), mark == std::string::npos ? "" : entry.substr(mark + 1)});
  }
  return debts;
}

OwedProducts::Debt OwedProducts::Add(const std::string& productId) {
  std::vector<Debt> debts = All();
  Debt debt{productId, ""};
  // A run with a fixed seed draws the receipts of the run before.
  do {
    // A receipt equal to the last granted one would make the new debt look paid.
    debt.Receipt = platform::Random().Uuid();
  } while (IsInDictionary(debt) || std::ranges::count(debts, debt.Receipt, &Debt::Receipt) > 0);
  debts.push_back(debt);
  Store(debts);
  Prefs().Save();
  return debt;
}

void OwedProducts::Settle(const Debt& debt) {
  Managers::SyncData->SetString(LAST_GRANT, debt.Receipt);
  // Saved before the debt is removed: if the game ends in between, the matching receipt lets the
  // next start finish the grant instead of repeating it.
  Managers::SyncData->SaveFirst();
  Remove(debt);
}

void OwedProducts::Remove(const Debt& debt) {
  std::vector<Debt> debts = All();
  // A debt that is no longer listed is no error.
  if (const auto found = std::ranges::find(debts, debt); found != debts.end()) debts.erase(found);
  Store(debts);
}

bool OwedProducts::IsInDictionary(const Debt& debt) {
  // One receipt is enough because grants are made and settled one at a time.
  return !debt.Receipt.empty() && Managers::SyncData->GetString(LAST_GRANT) == debt.Receipt;
}
