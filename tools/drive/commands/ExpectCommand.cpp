// `expect`, `contains` and `lacks`: the checks that make a script a test.

#include <algorithm>

#include <fmt/format.h>

#include "drive/Command.h"

namespace drive {
namespace {

/// Unordered, because the order of an object's members is not what a script checks.
using Value = nlohmann::json;

/// What a command answered at some place, beside what the script wrote.
struct Comparison {
  std::string Place;
  Value Actual;
  Value Wanted;

  [[noreturn]] void Fail(std::string_view verdict) const {
    constexpr size_t LONGEST = 2000;
    throw std::runtime_error(fmt::format("{} is {}, {} {}", Place, platform::ToText(Actual).substr(0, LONGEST), verdict,
                                         platform::ToText(Wanted)));
  }
};

/// The command may have arguments of its own, so the pointer is the first word that begins with "/" and has JSON after
/// it.
Comparison Evaluate(Driver& driver, Arguments& in) {
  const std::string text = in.Rest();
  for (size_t at = text.find(" /"); at != std::string::npos; at = text.find(" /", at + 1)) {
    Arguments tail(std::string_view(text).substr(at));
    const std::string place = tail.Word();
    Value wanted = Value::parse(tail.Rest(), nullptr, false);
    if (wanted.is_discarded()) continue;

    const Value answer = driver.Answer(text.substr(0, at));
    const Value::json_pointer pointer(place);
    if (answer.contains(pointer)) return {place, answer.at(pointer), std::move(wanted)};
    throw std::runtime_error(answer.value("error", "The answer has no " + place));
  }
  throw UsageError("No pointer and JSON value found");
}

/// Whether `whole` has every member of `part`, or has `part` within its text, or else equals it.
bool Resembles(const Value& whole, const Value& part) {
  if (whole.is_string() && part.is_string())
    return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
  if (!whole.is_object() || !part.is_object()) return whole == part;
  return std::ranges::all_of(part.get_ref<const Value::object_t&>(), [&](const auto& member) {
    return whole.contains(member.first) && Resembles(whole.at(member.first), member.second);
  });
}

bool Contains(const Value& whole, const Value& part) {
  if (!whole.is_array()) return Resembles(whole, part);
  return std::any_of(whole.begin(), whole.end(), [&](const Value& item) { return Resembles(item, part); });
}

const Command EXPECT("expect COMMAND POINTER JSON", [](Driver& driver, Arguments& in) {
  const Comparison comparison = Evaluate(driver, in);
  if (comparison.Actual != comparison.Wanted) comparison.Fail("not");
});

const Command CONTAINS("contains COMMAND POINTER JSON", [](Driver& driver, Arguments& in) {
  const Comparison comparison = Evaluate(driver, in);
  if (!Contains(comparison.Actual, comparison.Wanted)) comparison.Fail("without");
});

const Command LACKS("lacks COMMAND POINTER JSON", [](Driver& driver, Arguments& in) {
  const Comparison comparison = Evaluate(driver, in);
  if (Contains(comparison.Actual, comparison.Wanted)) comparison.Fail("with");
});

}  // namespace
}  // namespace drive
