/*
 * Walks through the settings dialog and the dialogs behind it: switches, language, account, push
 * guide and nickname. Tests send `Do` scripts to the driver and check the screen, the managers and
 * the recorded calls; the `TearDown` of the base class then fails a test that left problems
 * behind. The first `Open` syncs `lv` to 1 and boots the game, which then stands at level 2, the
 * number by which the account tests tell kept progress from a fresh start.
 */
#include "tests/settings/SettingsTest.h"

#include "backend/account/AccountManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/TimeUtils.h"
#include "settings/SettingsDialog.h"
#include "settings/guides/PushGuideDialog.h"

using testing::SizeIs;

namespace {

TEST_F(SettingsTest, SwitchesAndLanguageHoldAfterARestart) {
  EarlierRun([&] {
    Open("SettingsDialog");
    // Music is tapped twice, so it ends switched on, having logged "Setting_music_on" once, while
    // sound and vibration end off.
    for (const char* row : {"SoundBtn", "MusicBtn", "VibrationBtn", "MusicBtn"}) Tap(row);
    EXPECT_EQ(Logged("Setting_music_on"), 1);
    Tap("LanguageBtn");
    Tap("LanguageItem[2]");
    Do("ready");
  });
  Open("SettingsDialog");
  EXPECT_EQ(Managers::Localization->CurrentLanguage(), Language::German);
  for (const char* mark : {"SoundBtn/ToggleOff", "MusicBtn/ToggleOn", "VibrationBtn/ToggleOff"}) {
    EXPECT_TRUE(IsActive(mark)) << mark;
  }
  EXPECT_FALSE(IsActive("SoundBtn/ToggleOn"));
  Tap("BackButton");
  EXPECT_FALSE(SettingsDialog::IsShowing());
}

TEST_F(SettingsTest, RowsLeadWhereTheySay) {
  Open("SettingsDialog");
  Do("tap RestoreBtn\nuntil RestoreFinishDialogContent\nwait 0.5");
  Tap("OkButton");
  Tap("PersonalBtn");
  Tap("AdConsent/Bg/Allow");
  Do("wheel AboutBtn -10\nwait 1");
  Tap("PrivacyBtn");
  Tap("TermBtn");
  Tap("AboutBtn");
  Tap("UpdateBtn");
  for (const char* address : {"/privacy", "/terms", "market://"}) EXPECT_THAT(Calls("url", address), SizeIs(1));
}

TEST_F(SettingsTest, TheHiddenPanelTakesTenQuickTaps) {
  Open("AboutDialog");
  EXPECT_EQ(Text("Version"), "Version 1.0.0");
  const auto tapVersion = [&](int times) {
    for (int i = 0; i < times; ++i) Tap("Version");
  };
  // Had the nine taps still counted after the pause, the following ones would have opened the
  // panel; the two seconds must start the count afresh.
  tapVersion(9);
  Wait(2);
  tapVersion(10);
  EXPECT_FALSE(IsActive("@EggShellPanel"));
  tapVersion(1);
  Tap("BackBtn");
  EXPECT_FALSE(IsActive("@EggShellPanel"));
}

TEST_F(SettingsTest, TheFrameworkRowsWork) {
  Open("SettingsPanel");
  Tap("SettomgButton[0]");
  EXPECT_FALSE(Managers::UserData->IsSoundOn());
  Do(R"(contains tree SettomgButton[0] /nodes {"sprite":"subicon_switch_off"})");
  Tap("SettomgButton[5]");
  Tap("SettomgButton[3]");
  Tap("@LanguagePanel/SafeArea/BackButton");
  Tap("BackButton");
  Do("expect state /panels []");
}

// Signs in, signs out and deletes the account through the dialogs; these changes end in a restart
// of the game, which `Reload` waits out.
class AccountDialogsTest : public SettingsTest {
 protected:
  void SignIn() {
    Do("standin signin as Ada\nopen SettingsDialog");
    Tap("SignBtn");
    EXPECT_FALSE(IsActive("AppleBtn"));
    Do("tap GoogleBtn\nuntil @SignSuccessPanel\nwait 0.5");
    Reload("OkBtn");
  }

  void Reload(const std::string& button) { Do("tap " + button + "\nwait 0.5\nready"); }

  // Answers the first of two questions and leaves the second open, so the caller can decide what
  // the server says before tapping "YesBtn" again.
  void AskToDelete() {
    Do("open SettingsDialog\nwheel AboutBtn -10\nwait 1");
    Tap("DeleteAccountBtn");
    Tap("YesBtn");
  }

  void ExpectAFreshGame() {
    Do("expect state /level 1");
    EXPECT_FALSE(Managers::Account->IsSignedIn());
    EXPECT_EQ(Managers::Inventory->GetAmount(InventoryKeys::HINT), 1);
    EXPECT_FALSE(IsActive("@AdLoading"));
  }
};

TEST_F(AccountDialogsTest, SigningOutStartsAnewAndSigningInBringsTheProgressBack) {
  Open("SettingsDialog");
  SignIn();
  Open("SettingsDialog");
  EXPECT_EQ(Text("SignBtn/Text"), "Sign out");
  Tap("SignBtn");
  Reload("SignOutBtn");
  ExpectAFreshGame();
  SignIn();
  Do("expect state /level 2");
}

TEST_F(AccountDialogsTest, ACancelledSignInCanBeTriedAgain) {
  Open("SignInPanel");
  Do("standin signin cancel\ntap FacebookBtn\nuntil @ErrorDialogContent\nwait 0.5");
  Tap("@ErrorDialogContent/Button");
  Tap("Bg/CloseBtn");
  Do("expect state /panels []");
}

TEST_F(AccountDialogsTest, ASignInWithoutItsDataSaysSo) {
  Open("SignInPanel");
  Do("standin signin as Ada\nserve GET accountData 500");
  Do("tap GoogleBtn\nuntil @SignSuccessPanel\nwait 0.5");
  EXPECT_THAT(Text("@SignSuccessPanel/Bg/Content"), testing::HasSubstr("could not be synced"));
  Reload("OkBtn");
  EXPECT_TRUE(Managers::Account->IsSignedIn());
  Do("expect state /level 2");
}

TEST_F(AccountDialogsTest, AFailedDeletionKeepsEverything) {
  Open("SettingsDialog");
  AskToDelete();
  Do("serve DELETE /user 500");
  Tap("YesBtn");
  Tap("@ErrorDialogContent/Button");
  Do("expect state /level 2");
  // The question is still open after the error and the served failure has been used up, so the
  // same button now deletes the account.
  Reload("YesBtn");
  ExpectAFreshGame();
}

TEST_F(SettingsTest, ThePushGuideKeepsToItsSchedule) {
  Do("standin notifications deny");
  Open("AboutDialog");
  struct Case {
    const char* Config;
    int Shown, DaysSince;
    bool Shows;
  };
  // The three numbers act as the days from the first launch to the first showing, the days between
  // showings, and the most showings. With "10,5,3", 9 days are too few and 10 enough; after one
  // showing 4 days are too few, after two 5 suffice, and after three even 99 do not. A number that
  // cannot be read keeps the guide away.
  const Case cases[] = {{"10,5,3", 0, 9, false}, {"10,5,3", 0, 10, true},  {"10,5,3", 1, 4, false},
                        {"10,5,3", 2, 5, true},  {"10,5,3", 3, 99, false}, {"10,x,3", 0, 99, false}};
  for (const auto& [config, shown, daysSince, shows] : cases) {
    Do(fmt::format("remote push_config \"{}\"", config));
    const auto then = static_cast<int>(TimeUtils::GetUnixTimestamp()) - daysSince * TimeUtils::SECONDS_PER_DAY;
    Managers::UserData->SetPushGuideShowCount(shown);
    // Just the time that should count is set; the other is zero, so that reading the wrong one
    // could alter the outcome.
    Managers::UserData->SetFirstLaunchTime(shown == 0 ? then : 0);
    Managers::UserData->SetLastPushShowTime(shown == 0 ? 0 : then);
    EXPECT_EQ(PushGuideDialog::IsPushGuideDialogShouldShow(), shows) << config << ' ' << shown << ' ' << daysSince;
  }
}

TEST_F(SettingsTest, ThePushGuideWaitsForThePermission) {
  Do("standin notifications deny");
  Open("PushGuideDialog");
  Do("standin notifications ask");
  Tap("YesBtn");
  Tap("Sheet/CancelBtn");
  // A refusal leaves the dialog open with a tip, so the permission can be asked for again.
  EXPECT_TRUE(IsActive("DialogContent/Tips"));
  Tap("YesBtn");
  Tap("Sheet/OkBtn");
  EXPECT_FALSE(IsActive("@PushGuideDialog"));
  EXPECT_EQ(Calls("event", "Notification_granted").at(0)["data"]["push_times"], 1);
}

TEST_F(SettingsTest, TheFirstNicknameIsFreeIfItIsValid) {
  Open("SettingsDialog");
  Tap("NicknameBtn");
  Do("type é\nwait 0.3");
  ExpectToast("English letters");
  // "Al" is under the least length and sixteen letters exceed the greatest. The current name is
  // turned down too, with the words for a lost connection, and the count below shows that no
  // request was sent.
  const std::pair<std::string, const char*> refused[] = {
      {"Al", "at least"}, {std::string(16, 'a'), "at most"}, {Managers::Account->GetName(), "No connection"}};
  for (const auto& [name, complaint] : refused) {
    Fill("TipsBg/Input", name);
    Tap("FreeButton");
    ExpectToast(complaint);
  }
  EXPECT_THAT(Calls("http", "user/update"), SizeIs(0));

  const int coins = Managers::Inventory->Coin();
  Fill("TipsBg/Input", "Ada");
  Tap("FreeButton");
  ExpectToast("changed");
  EXPECT_EQ(Managers::Account->GetName(), "Ada");
  EXPECT_EQ(Managers::Inventory->Coin(), coins);
  EXPECT_FALSE(IsActive("Dialog"));
}

TEST_F(SettingsTest, ALaterNicknameCostsCoinsOnlyWhenItIsTaken) {
  // A count of 1 means that the free change is used up, and 199 coins pay the price of 100 once
  // but not twice.
  Do("pref changeNameCount 1\nsync coin 199");
  Open("ChangeNameDialogContent");
  Do("type Ada\nserve POST user/update 400");
  Tap("ContinueButton");
  EXPECT_EQ(Managers::Inventory->Coin(), 199);
  Tap("ContinueButton");
  EXPECT_EQ(Managers::Inventory->Coin(), 99);

  Open("ChangeNameDialogContent");
  Do("type Grace");
  Tap("ContinueButton");
  EXPECT_FALSE(IsActive("@ChangeNameDialogContent"));
  // With 99 coins the dialog gives way to another screen; closing that one brings it back, with
  // the name still unchanged.
  Do("wait 1\ntap CloseButton\nuntil @ChangeNameDialogContent");
  EXPECT_EQ(Managers::Account->GetName(), "Ada");
}

}  // namespace
