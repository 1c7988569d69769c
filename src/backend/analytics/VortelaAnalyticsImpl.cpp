/*
 * Keeps two packs, each mirrored in its own file: one collects new events, the other is the batch
 * being sent. LogEvent adds to the first and then tries to report, which turns it into the second
 * once it is large enough. The sent batch is kept until the server accepts it, while new events go
 * on collecting.
 */
#include "backend/analytics/VortelaAnalyticsImpl.h"

#include "backend/account/AccountManager.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/FileStore.h"
#include "platform/RandomSource.h"

namespace {

using platform::Files;

// The size is checked before adding, so the cache holds at most 101 events, and later ones are
// dropped until a batch moves out.
constexpr size_t MAX_CACHED_EVENTS = 101;
constexpr size_t MIN_BATCH_EVENTS = 5;

}  // namespace

void VortelaAnalyticsImpl::LoadCached() {
  // A missing or unreadable file gives an empty pack to collect into.
  _cachedEvents = StatsEventPack::Parse(Files().Read(CACHE_FILE_NAME).value_or("")).value_or(StatsEventPack());
  _reportingEvents = StatsEventPack::Parse(Files().Read(REPORTING_FILE_NAME).value_or(""));
  ReportToServerIfNeed();
}

void VortelaAnalyticsImpl::LogEvent(const std::string& name, const EventParams& parameters) {
  if (_cachedEvents.Events.size() >= MAX_CACHED_EVENTS) {
    engine::Log::Info("Too many events cached, ignore");
  } else {
    // The id is made with the first event of a pack and stays with it through every resend.
    if (_cachedEvents.Uuid.empty()) _cachedEvents.Uuid = platform::Random().Uuid();
    _cachedEvents.Events.push_back({platform::Application::VERSION, TimeUtils::GetUnixTimestamp(), name, parameters});
    SaveToCache();
  }
  ReportToServerIfNeed();
}

// Events come in the middle of play, so all file work goes to the background, where it keeps its order.
void VortelaAnalyticsImpl::SaveToCache() const {
  Files().WriteAsync(CACHE_FILE_NAME, platform::ToText(_cachedEvents.ToJson()));
}

bool VortelaAnalyticsImpl::ShouldReportNow() const {
  // A batch left from an earlier try goes out whatever the size of the cache; a new one needs five
  // events.
  const bool hasBatch = _reportingEvents || _cachedEvents.Events.size() >= MIN_BATCH_EVENTS;
  return hasBatch && !_reporting && Managers::Account->IsRegistered();
}

engine::Task<> VortelaAnalyticsImpl::ReportToServerIfNeed() {
  if (!ShouldReportNow()) co_return;
  if (!_reportingEvents) {
    _reportingEvents = std::exchange(_cachedEvents, {});
    // The move is queued behind the cache writes made before it, so the reporting file gets the
    // complete batch.
    Files().RunAsync([](platform::FileStore& files) { files.Move(CACHE_FILE_NAME, REPORTING_FILE_NAME); });
  }
  _reportingEvents->ClientTimestamp = TimeUtils::GetUnixTimestamp();
  // Set before the wait, so that events logged meanwhile do not send the same batch a second time.
  _reporting = true;
  const platform::Json batch = _reportingEvents->ToJson();
  const ServerAnswer answer = co_await Managers::Network->PostAsync("event", batch);
  _reporting = false;

  engine::Log::Info("report event => {}", answer.Text);
  // After a failure the batch stays in memory and on disk, and the next LogEvent or start tries it
  // again.
  if (!answer.IsOk()) co_return;
  Files().RunAsync([](platform::FileStore& files) { files.Delete(REPORTING_FILE_NAME); });
  _reportingEvents.reset();
}
