#pragma once

#include "settings/account/AccountPanel.h"

/// The last question, whose yes deletes the account. It stays open when the server cannot be reached.
class DeleteAccountPanel3 : public AccountPanel {
 private:
  void OnCreate() override;
  static void DeleteAccount();
};
