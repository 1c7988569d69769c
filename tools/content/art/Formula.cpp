/*
 * Computes the formulas in braces inside a text and puts their values in place. Substitute finds
 * each formula and gives it to a Reader, a recursive descent parser that evaluates as it goes: Sum
 * calls Product, Product calls Atom, and Atom returns to Sum for brackets and arguments. Values
 * travel as text and become numbers only where an operator needs them, so colours and urls pass
 * through the same path.
 */
#include "tools/content/art/Formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace content {
namespace {

/// Evaluates one formula while it reads it.
class Reader {
 public:
  Reader(std::string_view text, const Scope& scope, Definitions& definitions)
      : _text(text), _scope(scope), _definitions(definitions) {}

  std::string ReadAll() {
    std::string value = Sum();
    SkipSpaces();
    // Text left over after a whole sum is an error, such as the 2 in "1 2".
    if (_at != _text.size()) Fail();
    return value;
  }

 private:
  std::string Sum() {
    std::string value = Product();
    // Operators group from the left: 8-3-2 is 5-2, which gives 3.
    while (const char sign = Take("+-"))
      value = FromNumber(ToNumber(value) + (sign == '+' ? 1 : -1) * ToNumber(Product()));
    return value;
  }

  std::string Product() {
    std::string value = Atom();
    while (const char sign = Take("*/%")) {
      const double left = ToNumber(value);
      const double right = ToNumber(Atom());
      value = FromNumber(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
    }
    return value;
  }

  std::string Atom() {
    // The sign applies to the next atom alone, before any * or +, so -2*3 is (-2)*3.
    if (Take("-")) return FromNumber(-ToNumber(Atom()));
    if (Take("(")) {
      std::string value = Sum();
      if (!Take(")")) Fail();
      return value;
    }
    const size_t start = _at;
    while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) || Peek("#._"))) ++_at;
    if (_at == start) Fail();
    std::string word(_text.substr(start, _at - start));
    // A word that starts with a digit, # or the like is a literal, such as 1.5 or #ff8800. It is
    // passed on as it stands, and whoever converts it finds out whether it is well formed.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
    if (Take("(")) return CallFunction(word, Arguments(), _definitions);
    if (const std::string* value = _scope.Find(word)) return *value;
    throw std::invalid_argument(fmt::format("unknown name '{}' in {{{}}}", word, _text));
  }

  std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    if (Take(")")) return arguments;
    do {
      arguments.push_back(Sum());
      // A gradient's stop: colour@offset.
      if (Take("@")) arguments.back() += '@' + Sum();
    } while (Take(","));
    if (!Take(")")) Fail();
    return arguments;
  }

  bool Peek(std::string_view any) const { return _at < _text.size() && any.find(_text[_at]) != any.npos; }

  void SkipSpaces() {
    while (Peek(" \n")) ++_at;
  }

  // Skips spaces even when nothing matches. The '\0' for no match counts as false, which ends the
  // callers' loops.
  char Take(std::string_view any) {
    SkipSpaces();
    return Peek(any) ? _text[_at++] : '\0';
  }

  [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("cannot read {{{}}}", _text)); }

  std::string_view _text;
  size_t _at = 0;
  const Scope& _scope;
  Definitions& _definitions;
};

}  // namespace

const std::string* Scope::Find(const std::string& name) const {
  // An inner name hides the same name further out. The pointer leads into the map, so it lasts
  // only as long as that entry.
  if (const auto found = Values.find(name); found != Values.end()) return &found->second;
  return Outer ? Outer->Find(name) : nullptr;
}

// `rest` has to bring the other attributes, the > that ends the opening tag, and the children. The
// id is the number of distinct elements so far, so the first is _0.
std::string Definitions::Add(const std::string& element, const std::string& rest) {
  const std::string id = fmt::format("_{}", _urls.size());
  const auto [entry, added] = _urls.try_emplace(element + rest, fmt::format("url(#{})", id));
  if (added) _svg += fmt::format(R"(<{0} id="{1}" {2}</{0}>)", element, id, rest);
  return entry->second;
}

std::string Substitute(const std::string& text, const Scope& scope, Definitions& definitions) {
  std::string result;
  size_t at = 0;
  // Braces do not nest, and an inserted value is not searched again: "M{1+1} 0" becomes "M2 0".
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', at)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) throw std::invalid_argument(fmt::format("'{}' lacks a }}", text));
    result.append(text, at, open - at);
    result += Reader(std::string_view(text).substr(open + 1, close - open - 1), scope, definitions).ReadAll();
    at = close + 1;
  }
  return result.append(text, at);
}

double ToNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12px", " 1" and an empty text are all refused.
  if (result.ec != std::errc() || result.ptr != end)
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  return number;
}

// Adding 0.0 turns -0 into 0, and seven digits hide rounding noise: 0.1+0.2 gives 0.3.
std::string FromNumber(double number) { return fmt::format("{:.7g}", number + 0.0); }

std::vector<std::string> SplitWords(const std::string& text) {
  constexpr const char* SPACES = " \t\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(SPACES); start != std::string::npos;) {
    const size_t end = text.find_first_of(SPACES, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(SPACES, end);
  }
  return words;
}

}  // namespace content
