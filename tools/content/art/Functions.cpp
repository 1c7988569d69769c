/*
 * Holds the functions that formulas can call, in a table from name to least argument count and
 * code. CallFunction looks the name up, checks the count and runs the entry. Number and colour
 * functions give plain text back, while gradients, clips and filters build SVG markup, register it
 * with the Definitions of the sprite and give the url to use it by. Colours are parsed to four
 * channels, changed and written out again, so each step starts from text.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/content/art/Formula.h"

namespace content {
namespace {

using Arguments = std::vector<std::string>;
/// Red, green, blue and alpha, from 0 to 1.
using Color = std::array<double, 4>;

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

Color ToColor(const std::string& text) {
  std::string digits;
  // Short forms have each digit doubled: #f80 becomes ff8800 and then ff8800ff, and #f80c becomes
  // ff8800cc. The length test counts the # too. An empty text needs its own case because substr(1)
  // would throw the wrong exception for it.
  for (const char digit : text.substr(text.empty() ? 0 : 1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops quietly at the first character that is no hex digit, so the end pointer has
  // to be compared as well.
  if (!text.starts_with('#') || digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("'{}' is not a colour such as #ff8800", text));
  }
  return {(bits >> 24) / 255.0, (bits >> 16 & 255) / 255.0, (bits >> 8 & 255) / 255.0, (bits & 255) / 255.0};
}

std::string FromColor(const Color& color) {
  std::string text = "#";
  // Channels may arrive outside 0 to 1, for instance from a mix by more than 1, and the clamp
  // keeps each at two digits. The result has all eight digits, and 0.5 is written as 80.
  for (const double channel : color) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  return text;
}

std::string Mix(const std::string& from, const std::string& to, double amount) {
  Color color = ToColor(from);
  const Color other = ToColor(to);
  // Alpha is mixed like the rest, so mixing a translucent colour with "#fff" also makes it more
  // opaque.
  for (size_t i = 0; i < color.size(); ++i) color[i] = std::lerp(color[i], other[i], amount);
  return FromColor(color);
}

/// Weak channels fall faster than the strongest, so a shade stays rich where mixing with black would turn it muddy.
std::string Darken(const std::string& text, double amount) {
  Color color = ToColor(text);
  // The floor of 0.001 keeps black from dividing by zero.
  const double strongest = std::max({color[0], color[1], color[2], 0.001});
  // #ff8000 darkened by 0.5 gives #802a00: red halves to 0.5, and green goes from 0.502 to 0.5 *
  // 0.502^1.6, about 0.166, where an even fade would leave 0.251. Alpha is untouched.
  for (size_t i = 0; i < 3; ++i) color[i] = strongest * (1 - amount) * std::pow(color[i] / strongest, 1 + amount * 1.2);
  return FromColor(color);
}

std::string WithAlpha(const std::string& text, double alpha) {
  Color color = ToColor(text);
  // Replaces the alpha that the colour had and does not multiply it.
  color[3] = alpha;
  return FromColor(color);
}

std::string Stops(const Arguments& stops) {
  std::string svg;
  for (size_t i = 0; i < stops.size(); ++i) {
    const size_t at = stops[i].find('@');
    // Stops without an offset are spaced by their position in the list: three of them get 0, 0.5
    // and 1. A single one would divide by zero, so every gradient in FUNCTIONS asks for at least
    // two arguments.
    const double offset =
        at == std::string::npos ? double(i) / double(stops.size() - 1) : ToNumber(stops[i].substr(at + 1));
    svg += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, FromColor(ToColor(stops[i].substr(0, at))));
  }
  return svg;
}

std::string Filter(Definitions& definitions, const std::string& primitives) {
  // The region reaches half the shape's size beyond each side, to leave room for blurs and
  // outlines that spill over. SVG filters work in linear RGB unless told otherwise, which would
  // shift the colours.
  return definitions.Add(
      "filter", R"(x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">)" + primitives);
}

/// Draws the source over a coloured copy of the shape that `primitives` leave.
std::string Underlay(Definitions& definitions, const std::string& primitives, const std::string& color) {
  // A primitive without an input takes the result before it. The first feOffset moves nothing and
  // only feeds the source's alpha into the chain, and the second only names the outcome. The flood
  // is then kept where that outcome is opaque.
  return Filter(definitions, fmt::format(R"(<feOffset in="SourceAlpha"/>{}<feOffset result="under"/>)"
                                         R"(<feFlood flood-color="{}"/><feComposite in2="under" operator="in"/>)"
                                         R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
                                         primitives, color));
}

std::string Blur(double radius) { return fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius); }

/// A blur cut off near its faint end grows a shape with round corners.
std::string Grow(double width) {
  // Alpha a becomes 16a - 0.4, so it is 0 up to 0.025 and full from 0.0875. Beside a straight edge
  // a Gaussian falls to the midpoint, 0.056, at about 1.59 deviations, and 1.59 * 0.62 puts the
  // new edge roughly `width` away.
  return Blur(width * 0.62) +
         R"(<feComponentTransfer><feFuncA type="linear" slope="16" intercept="-0.4"/></feComponentTransfer>)";
}

std::string Saturate(double amount) { return fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", amount); }

/// Maps the source's darks to a shade of the colour and its lights to a tint of it.
std::string Recolor(const std::string& text) {
  const Color dark = ToColor(Darken(text, 0.6));
  const Color middle = ToColor(text);
  const Color light = ToColor(Mix(text, "#fff", 0.75));
  std::string tables;
  for (size_t i = 0; i < 3; ++i) {
    // The three table values stand for inputs 0, 0.5 and 1, with straight lines between them. The
    // input is grey by then, so all three channels are looked up at the same brightness.
    tables += fmt::format(R"(<feFunc{} type="table" tableValues="{} {} {}"/>)", "RGB"[i], dark[i], middle[i], light[i]);
  }
  return Saturate(0) + "<feComponentTransfer>" + tables + "</feComponentTransfer>";
}

std::string StarPoints(int points, double outer, double inner) {
  std::string text;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the two radii, clockwise from the top because y points down. Five
    // points make ten corners, 36 degrees apart.
    const double angle = std::numbers::pi * i / points;
    const double radius = i % 2 == 0 ? outer : inner;
    text += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
  }
  return text;
}

/// The same scattered number from 0 to 1 for the same seed.
double Scatter(double seed) {
  const double wave = std::sin(seed * 12.9898 + 1) * 43758.5453;
  // Subtracting the floor also brings negative waves into range: -3.25 gives 0.75.
  return wave - std::floor(wave);
}

/// The arguments of one call.
struct Call {
  const Arguments& Texts;
  Definitions& Defs;

  const std::string& operator[](size_t i) const { return Texts[i]; }
  // Arguments are parsed only when asked for, so one call can mix colours and numbers.
  double Number(size_t i) const { return ToNumber(Texts[i]); }
};

struct Function {
  size_t LeastArguments;
  std::string (*Evaluate)(const Call&);
};

// Evaluators index their arguments unchecked, so each least count must cover the highest index
// read. Extra arguments are allowed: pick and the gradients use them, the others ignore them.
// pick(4, a, b, c) takes 4 % 3 = 1, which is b. A linear gradient runs from left to right by
// default, so "across" sets no direction and "slant" adds only y2 to reach the opposite corner.
const std::map<std::string, Function> FUNCTIONS = {
    {"sin", {1, [](const Call& c) { return FromNumber(std::sin(c.Number(0) * RADIANS_PER_DEGREE)); }}},
    {"cos", {1, [](const Call& c) { return FromNumber(std::cos(c.Number(0) * RADIANS_PER_DEGREE)); }}},
    {"min", {2, [](const Call& c) { return FromNumber(std::min(c.Number(0), c.Number(1))); }}},
    {"max", {2, [](const Call& c) { return FromNumber(std::max(c.Number(0), c.Number(1))); }}},
    {"floor", {1, [](const Call& c) { return FromNumber(std::floor(c.Number(0))); }}},
    {"random", {1, [](const Call& c) { return FromNumber(Scatter(c.Number(0))); }}},
    {"pick", {2, [](const Call& c) { return c[1 + size_t(std::abs(c.Number(0))) % (c.Texts.size() - 1)]; }}},
    {"star", {3, [](const Call& c) { return StarPoints(int(c.Number(0)), c.Number(1), c.Number(2)); }}},
    {"light", {2, [](const Call& c) { return Mix(c[0], "#fff", c.Number(1)); }}},
    {"dark", {2, [](const Call& c) { return Darken(c[0], c.Number(1)); }}},
    {"mix", {3, [](const Call& c) { return Mix(c[0], c[1], c.Number(2)); }}},
    {"alpha", {2, [](const Call& c) { return WithAlpha(c[0], c.Number(1)); }}},
    {"down", {2, [](const Call& c) { return c.Defs.Add("linearGradient", R"(x2="0" y2="1">)" + Stops(c.Texts)); }}},
    {"across", {2, [](const Call& c) { return c.Defs.Add("linearGradient", ">" + Stops(c.Texts)); }}},
    {"slant", {2, [](const Call& c) { return c.Defs.Add("linearGradient", R"(y2="1">)" + Stops(c.Texts)); }}},
    {"radial", {2, [](const Call& c) { return c.Defs.Add("radialGradient", ">" + Stops(c.Texts)); }}},
    {"clip", {1, [](const Call& c) { return c.Defs.Add("clipPath", fmt::format(R"(><path d="{}"/>)", c[0])); }}},
    {"blur", {1, [](const Call& c) { return Filter(c.Defs, Blur(c.Number(0))); }}},
    {"grey", {0, [](const Call& c) { return Filter(c.Defs, Saturate(0)); }}},
    {"recolor", {1, [](const Call& c) { return Filter(c.Defs, Recolor(c[0])); }}},
    {"outline", {2, [](const Call& c) { return Underlay(c.Defs, Grow(c.Number(1)), c[0]); }}},
    {"glow", {2, [](const Call& c) { return Underlay(c.Defs, Blur(c.Number(1)), c[0]); }}},
    {"shadow",
     {2,
      [](const Call& c) {
        // The offset comes before the blur in the chain, so the shape is moved first and then
        // softened. Alpha 55 is a third.
        const std::string drop = fmt::format(R"(<feOffset dy="{}"/>)", c.Number(0));
        return Underlay(c.Defs, drop + Blur(c.Number(1)), "#00000055");
      }}},
};

}  // namespace

std::string CallFunction(const std::string& name, const Arguments& arguments, Definitions& definitions) {
  const auto found = FUNCTIONS.find(name);
  if (found == FUNCTIONS.end()) throw std::invalid_argument(fmt::format("unknown function '{}'", name));
  if (arguments.size() < found->second.LeastArguments) {
    throw std::invalid_argument(fmt::format("{}() takes {} arguments", name, found->second.LeastArguments));
  }
  return found->second.Evaluate({arguments, definitions});
}

}  // namespace content
