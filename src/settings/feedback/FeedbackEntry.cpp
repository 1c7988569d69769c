/*
 * Builds the JSON entries for the feedback service and sends them. Both kinds of entry start from
 * the same base description of the game, the player and the device, and add their own fields to
 * it. The text then goes to `FeedbackNetwork`, whose callback is turned into a task that yields
 * whether the entry was accepted. The outcome is not logged on the way; that is left to the
 * caller.
 */
#include "settings/feedback/FeedbackEntry.h"

#include <algorithm>
#include <cctype>

#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/DeviceProfile.h"
#include "settings/feedback/FeedbackNetwork.h"

using platform::Json;

namespace {

/// In upper case. The service does not tell the two Chinese scripts apart.
std::string LanguageCode() {
  std::string code = Managers::Localization->CurrentLanguageCode();
  // The letter is taken as `unsigned char` because `toupper` is undefined for negative values. A
  // code such as "zh-Hans" becomes "ZH-HANS" and is then cut to "ZH", while "en" simply becomes
  // "EN".
  std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return code.starts_with("ZH") ? "ZH" : code;
}

/// The service takes questionnaires; each of ours has one question.
Json Answers(const std::vector<std::string>& texts) {
  // All the texts are answers to the one question: the texts "A" and "B" give an array with a
  // single object, whose "answer" is ["A", "B"] and whose "title" is "1".
  const Json question = {{"answer", texts}, {"title", "1"}};
  return Json::array({question});
}

engine::Task<bool> Send(const Json& entry) {
  const engine::Promise<bool> sent;
  // The callback holds its own copy of the promise, which resolves the task returned below after
  // this function has ended.
  FeedbackNetwork::UploadData(platform::ToText(entry), [sent](bool ok) { sent.Resolve(ok); });
  return sent.GetTask();
}

}  // namespace

Json FeedbackEntry::GetFeedbackBaseInfo() {
  // Read once and used twice. The signature is the MD5 of this number in decimal followed by the
  // key, and the same number goes out as "time", so a second reading could make the two disagree.
  const auto time = static_cast<int32_t>(TimeUtils::GetUnixTimestamp());
  const UserDataManager& player = *Managers::UserData;
  // An empty instance id or install version is sent as null, so the field itself is present in
  // every entry.
  return {{"package", platform::Application::IDENTIFIER},
          {"uid", platform::TextOrNull(Managers::CloudServices->AnalyticsInstanceId())},
          {"appversion", platform::Application::VERSION},
          {"installversion", platform::TextOrNull(player.InstallVersion())},
          {"device", platform::Device().Model},
          {"sysversion", platform::Device().OperatingSystem},
          {"country", platform::Device().Region},
          {"signature", TextUtils::Md5(std::to_string(time) + ProjectConstants::FEEDBACK_MD5_KEY)},
          {"networktype", NetworkManager::GetNetWorkType()},
          {"language", LanguageCode()},
          {"shield_ad", Managers::Ads->IsRemoveAdsPurchased() ? 1 : 0},
          {"subscribe", 0},
          {"time", time},
          {"other_info", player.GetFeedbackExtraInfo()},
          {"value", player.GetFeedbackValueProperties()},
          {"status", player.GetFeedbackStatusProperties()},
          {"time_user", player.GetFeedbackTimeProperties()}};
}

engine::Task<bool> FeedbackEntry::SendContact(const std::vector<std::string>& options, const std::string& description,
                                              const std::string& email, const std::string& pictureUrls) {
  // This is no coroutine: the arguments are copied into the entry before the function returns, so
  // the caller need not keep them alive until the answer comes.
  Json entry = GetFeedbackBaseInfo();
  entry["option"] = Answers(options);
  entry["content"] = Answers({description});
  entry["email"] = email;
  entry["url"] = pictureUrls;
  return Send(entry);
}

engine::Task<bool> FeedbackEntry::SendComment(const std::string& text) {
  Json entry = GetFeedbackBaseInfo();
  // Carries the text in the same field as a contact form, but no options, address or pictures.
  entry["content"] = Answers({text});
  return Send(entry);
}

void FeedbackEntry::LogOutcome(bool isSent) {
  Managers::Analytics->LogEvent(isSent ? "Feedback_submit_success" : "Feedback_submit_fail");
}
