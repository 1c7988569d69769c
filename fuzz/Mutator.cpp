/*
 * Changes an input while keeping enough of its form to get past the first checks of whatever reads
 * it. Lines picks some lines of a script and passes each to Line, which keeps the leading words
 * and hands the rest to Text. Text parses JSON, changes one value anywhere in the tree and writes
 * it back; what does not parse gets an odd number or changed bytes. Strings inside JSON can lead
 * back to Text.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "fuzz/Lines.h"
#include "platform/OutsideJson.h"

namespace fuzz {
namespace {

using platform::Json;

constexpr std::string_view DIGITS = "0123456789";

constexpr std::array ODD_NUMBERS{"0",
                                 "1",
                                 "2",
                                 "3",
                                 "7",
                                 "-1",
                                 "100",
                                 "65536",
                                 "1000000000",
                                 "2147483646",
                                 "2147483647",
                                 "-2147483647",
                                 "-2147483648",
                                 "4294967296",
                                 "253402300800",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "18446744073709551615",
                                 "0.5",
                                 "1e30",
                                 "-1e308"};
constexpr std::array ODD_VALUES{"null", "true",  "false", "0",      "-1",   "1e30",
                                "\"\"", "\"7\"", "[]",    "[null]", "[[]]", "{}"};
constexpr std::array ODD_TEXTS{
    "",    " ",        "../../x",   "{0}{", "%s%n", "<size=9999>a", "<sprite=\"..\">", "\xE2\x80\xAE",
    "NaN", "https://", "file:///x", "a\nb"};

constexpr size_t LONG_TEXT = 3000;
constexpr size_t LONG_LIST = 40;

// Lists the root and everything below it, so the list has at least one entry. The pointers hold
// only until the tree changes, which is why Text makes a single change per parse.
void Collect(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& member : value) Collect(member, values);
}

}  // namespace

std::string Mutator::Text(std::string_view text) {
  if (OneIn(10)) return Bytes(text);
  Json root = platform::ParseOutsideJson(text);
  if (root.is_discarded()) return OneIn(2) ? WithOddNumber(text) : Bytes(text);
  std::vector<Json*> values;
  Collect(root, values);
  Change(*Pick(values), values);
  return platform::ToText(root);
}

std::string Mutator::Lines(std::string_view input, const FixedWords& fixedWords) {
  std::vector<std::string> lines = SplitLines(input);
  // Indexes of the lines that may change, namely those for which `fixedWords` gives a count.
  std::vector<size_t> open;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (fixedWords(lines[index])) open.push_back(index);
  }
  if (open.empty()) return std::string(input);

  for (size_t changes = 1 + Below(1 + open.size() / 4); changes > 0; --changes) {
    std::string& line = lines[Pick(open)];
    // The count is asked for anew, as an earlier round may have changed this line; if it is no
    // longer recognised, no words are kept.
    line = Line(line, fixedWords(line).value_or(0));
  }
  // Comes last because an insertion shifts the lines behind it and makes the indexes in `open`
  // stale.
  if (OneIn(10)) lines.insert(lines.begin() + Pick(open), std::string(lines[Pick(open)]));
  return fmt::format("{}\n", fmt::join(lines, "\n"));
}

// With one fixed word, "tap Setting" keeps "tap " and only "Setting" is changed.
std::string Mutator::Line(std::string_view line, int fixedWords) {
  std::string start;
  while (fixedWords-- > 0) start += TakeWord(line) + ' ';
  std::string end = Text(line);
  // A line break in the changed text would split one command into two.
  std::ranges::replace(end, '\n', ' ');
  return start + end;
}

void Mutator::Change(Json& value, const std::vector<Json*>& others) {
  if (OneIn(100)) {
    // Only the short marker goes in here; Deepened replaces it with a nest of 100,000 levels.
    value = Json::parse(DEEP_NEST);
  } else if (OneIn(12)) {
    // The picked value may contain `value` or lie inside it, so it is copied before the old one is
    // overwritten.
    value = Json(*Pick(others));
  } else if (OneIn(4) || value.is_null()) {
    // Null has to be dealt with here, or it would fall through to the last branch and be read as a
    // number.
    value = Json::parse(Pick(ODD_VALUES));
  } else if (value.is_structured()) {
    ChangeContainer(value);
  } else if (value.is_string()) {
    value = OddText(value);
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else {
    value = OddNumber(value);
  }
}

void Mutator::ChangeContainer(Json& container) {
  if (container.empty()) return;
  const auto member = std::next(container.begin(), static_cast<long>(Below(container.size())));
  // Copied first, since erasing or inserting can invalidate the iterator.
  const Json copy = *member;
  if (OneIn(2)) {
    container.erase(member);
  } else if (container.is_array()) {
    container.insert(member, OneIn(4) ? LONG_LIST : 1, copy);
  } else {
    // If the changed key already exists, its value is overwritten and the object does not grow.
    container[Bytes(member.key())] = copy;
  }
}

Json Mutator::OddNumber(const Json& number) {
  constexpr int64_t FARTHEST = 1'000'000'000'000'000;
  constexpr std::array<int64_t, 8> STEPS{-1, 1, -3, 10, -3600, 86'400, -864'000, 300};
  // The bound keeps both the conversion to int64_t and the added step in range. Below it a
  // fraction is dropped, so 2.5 with a step of 10 becomes 12.
  if (OneIn(2) || std::abs(number.get<double>()) > FARTHEST) return Json::parse(Pick(ODD_NUMBERS));
  return number.get<int64_t>() + Pick(STEPS);
}

std::string Mutator::OddText(const std::string& text) {
  // JSON is often kept inside a text.
  if (text.starts_with('{') || text.starts_with('[')) return Text(text);
  if (OneIn(20)) return std::string(LONG_TEXT, 'W');
  if (OneIn(3)) return Pick(ODD_TEXTS);
  return OneIn(2) ? WithOddNumber(text) : Bytes(text);
}

// Replaces one whole run of digits, found from a random offset. In "win 25 x" a search from offset
// 5 hits the "5", widens to 4 up to 6 and may give "win 100 x". A minus sign is not part of the
// run and stays. With no digit from the offset on, the bytes are changed instead.
std::string Mutator::WithOddNumber(std::string_view text) {
  const size_t digit = text.find_first_of(DIGITS, Below(text.size() + 1));
  if (digit == std::string_view::npos) return Bytes(text);
  const size_t start = text.find_last_not_of(DIGITS, digit) + 1;
  const size_t end = std::min(text.find_first_not_of(DIGITS, digit), text.size());
  return std::string(text).replace(start, end - start, Pick(ODD_NUMBERS));
}

}  // namespace fuzz
