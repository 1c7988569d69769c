/*
 * Keeps named texts in memory, loaded once from a JSON file when the object is made; each Set
 * changes the map first and then queues a write of all of it. Notes take another path: Note
 * records the call in the journal and hands it to Log, which appends one JSON line to a log file
 * through the file store's queue.
 */
#include "platform/desktop/standins/ServiceRecords.h"

#include "platform/CallJournal.h"
#include "platform/FileStore.h"
#include "platform/OutsideJson.h"
#include "platform/RandomSource.h"
#include "platform/WallClock.h"

namespace platform {
namespace {

constexpr const char* NAME = "records";
constexpr const char* VALUES_FILE = "services.json";
constexpr const char* LOG_FILE = "analytics.log";
constexpr const char* OLD_LOG_FILE = "analytics.log.old";
constexpr uintmax_t MAX_LOG_BYTES = 512 * 1024;

const StandInRegistration<ServiceRecords> REGISTRATION(NAME);

}  // namespace

ServiceRecords& ServiceRecords::Instance() { return GetStandIn<ServiceRecords>(NAME); }

ServiceRecords::ServiceRecords() : _values(Json::object()) {
  // Anything but a stored object leaves the empty object made above, so Get and Set still have one
  // to work on.
  const Json stored = ParseOutsideJson(Files().Read(VALUES_FILE).value_or(""));
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // Get reads each value as a text, so other kinds are left out, and the next Set writes the
    // file without them.
    if (value.is_string()) _values[key] = value;
  }
}

std::string ServiceRecords::Get(const std::string& key) const { return _values.value(key, ""); }

void ServiceRecords::Set(const std::string& key, const std::string& value) {
  _values[key] = value;
  Files().WriteAsync(VALUES_FILE, ToText(_values));
}

std::string ServiceRecords::Id(const std::string& key) {
  // An id stored as an empty text counts as missing and is replaced.
  if (Get(key).empty()) Set(key, Random().Uuid());
  return Get(key);
}

void ServiceRecords::Note(const std::string& service, const std::string& call, const Json& data) {
  Journal().Record(CallKind::Native, service + "." + call, data);
  Log(service, call, data);
}

void ServiceRecords::Log(const std::string& service, const std::string& call, const Json& data) {
  const Json entry = {{"time", Clock().UnixSeconds()}, {"service", service}, {"call", call}, {"data", data}};
  // The line is built before the task is queued, so its time is that of the call and not of the
  // write.
  Files().RunAsync([line = ToText(entry) + '\n'](FileStore& files) {
    files.Append(LOG_FILE, line);
    // The size is checked after the append, so the file can pass 524,288 bytes by its last line
    // before it is moved aside.
    if (std::filesystem::file_size(files.Resolve(LOG_FILE)) > MAX_LOG_BYTES) files.Move(LOG_FILE, OLD_LOG_FILE);
  });
}

}  // namespace platform
