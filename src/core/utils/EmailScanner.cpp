/*
 * Matches the start of a text against the form of an e-mail address, from left to right and
 * without going back. The Take methods cut what they match off the front of _rest; a
 * single-character step that fails leaves _rest alone, so the next alternative can be tried. A
 * scanner is therefore good for one check, and the text must outlive it.
 */
#include "core/utils/EmailScanner.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace {

constexpr std::string_view LOCAL_SYMBOLS = "`!#$%&'*+/=?^{|}~-";

/// Decodes the first UTF-8 character and answers its length in bytes; 0 when there is none or it is malformed.
size_t Decode(std::string_view text, char32_t& character) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = std::countl_one(lead);
  // The count of leading one bits is the length, and the mask keeps the payload: C3 A9 has length
  // 2, leaves 3 from the lead and becomes 3 << 6 | 0x29 = 0xE9.
  character = lead & (0x7F >> length);
  if (length == 0) return 1;
  if (length == 1 || length > 4 || length > text.size()) return 0;
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return 0;
    character = character << 6 | (next & 0x3F);
  }
  // Refuses ASCII spelt in several bytes: C1 81 would decode to 0x41.
  return character < 0x80 ? 0 : length;
}

bool IsLetterOrDigit(char32_t character) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalnum_l(character, unicode) : std::iswalnum(character);
}

}  // namespace

bool EmailScanner::StartsWithAddress() {
  // Whatever follows is allowed, so one character of the second label completes an address.
  return TakeLocalPart() && TakeOneOf("@") && TakeLabel() && TakeOneOf(".") && TakeWordCharacter();
}

bool EmailScanner::TakeLocalPart() {
  // Each dot must stand between two non-empty runs: "a.b" passes, ".a" and "a..b" do not.
  do {
    bool isEmptyRun = true;
    while (TakeWordCharacter() || TakeOneOf(LOCAL_SYMBOLS)) isEmptyRun = false;
    if (isEmptyRun) return false;
  } while (TakeOneOf("."));
  return true;
}

bool EmailScanner::TakeLabel() {
  if (!TakeWordCharacter()) return false;
  // Hyphens may repeat inside, as in "a--b", but "a-" fails because the last character taken was
  // no word character.
  for (bool endsInWord = true;;) {
    if (TakeWordCharacter()) {
      endsInWord = true;
    } else if (TakeOneOf("-")) {
      endsInWord = false;
    } else {
      return endsInWord;
    }
  }
}

bool EmailScanner::TakeWordCharacter() {
  char32_t character = 0;
  const size_t length = Decode(_rest, character);
  if (length == 0 || (character != U'_' && !IsLetterOrDigit(character))) return false;
  _rest.remove_prefix(length);
  return true;
}

bool EmailScanner::TakeOneOf(std::string_view characters) {
  if (_rest.empty() || characters.find(_rest.front()) == std::string_view::npos) return false;
  _rest.remove_prefix(1);
  return true;
}
