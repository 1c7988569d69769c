/*
 * Takes a command's arguments apart from left to right. The text that is left is kept trimmed;
 * Word cuts one argument off its front, Rest takes all of it, and the typed readers build on these
 * two. Bad input throws a UsageError.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/OutsideJson.h"

namespace drive {
namespace {

constexpr std::string_view SPACES = " \t\r\n";

std::string_view Trim(std::string_view text) {
  // In blank text nothing is found, and min turns that into removing everything. Below, npos + 1
  // wraps to 0, which suits empty text.
  text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
  return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

template <typename T>
std::optional<T> ToNumber(std::string_view word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be used up, so "12px" is refused, as is "1.5" for an int. from_chars
  // accepts "inf" and "nan"; isfinite turns them away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return {};
  return number;
}

template <typename T>
T Require(const std::string& word, std::string_view kind) {
  if (const std::optional<T> number = ToNumber<T>(word)) return *number;
  throw UsageError(fmt::format("\"{}\" is not {}", word, kind));
}

}  // namespace

Arguments::Arguments(std::string_view text) : _text(Trim(text)) {}

// Only looks at the next word and leaves it in place.
bool Arguments::AtNumber() const { return ToNumber<double>(_text.substr(0, _text.find_first_of(SPACES))).has_value(); }

std::string Arguments::Word() {
  if (Empty()) throw UsageError("An argument is missing");
  // A quote that is never closed counts as a plain character: "abc def yields the word "abc with
  // its quote.
  const size_t closing = _text.starts_with('"') ? _text.find('"', 1) : std::string_view::npos;
  const bool quoted = closing != std::string_view::npos;
  // For "a b" c the closing quote is at 4, so the word is a b and c is left.
  const size_t end = quoted ? closing + 1 : std::min(_text.find_first_of(SPACES), _text.size());
  std::string word(quoted ? _text.substr(1, closing - 1) : _text.substr(0, end));
  _text = Trim(_text.substr(end));
  return word;
}

double Arguments::Number() { return Require<double>(Word(), "a number"); }

int Arguments::Integer() { return Require<int>(Word(), "a whole number"); }

// Leaves nothing behind, so End passes afterwards.
std::string Arguments::Rest() { return std::string(std::exchange(_text, {})); }

Json Arguments::Value() {
  const std::string text = Rest();
  Json value = platform::ParseOutsideJson(text);
  if (value.is_discarded()) throw UsageError(fmt::format("Not JSON: {}", text));
  return value;
}

void Arguments::End() const {
  if (!Empty()) throw UsageError(fmt::format("Unexpected \"{}\"", _text));
}

std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // A # inside a word or in quotes is kept: a#b # note becomes a#b.
    const bool startsWord = i == 0 || SPACES.find(line[i - 1]) != std::string_view::npos;
    if (line[i] == '#' && !quoted && startsWord) return Trim(line.substr(0, i));
    if (line[i] == '"') quoted = !quoted;
    // Steps over the escaped character, so that \" does not end the quotes.
    if (line[i] == '\\' && quoted) ++i;
  }
  return Trim(line);
}

}  // namespace drive
