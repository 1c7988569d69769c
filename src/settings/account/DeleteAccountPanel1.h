#pragma once

#include "engine/tasks/Task.h"
#include "settings/account/AccountPanel.h"

/// The first question before an account is deleted. A yes leads to `DeleteAccountPanel3`.
class DeleteAccountPanel1 : public AccountPanel {
 private:
  void OnCreate() override;
  engine::Task<> OnYes();
};

/// The same question in other words. The game does not ask it.
class DeleteAccountPanel2 : public DeleteAccountPanel1 {};
