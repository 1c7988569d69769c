/*
 * Turns XML text into a tree of Xml values, and escapes text so that it can stand in XML. GLib's
 * parser drives three callbacks that share one stack of open elements: a start tag pushes an
 * element, text goes into the top one, and an end tag moves the top one into its parent. Parse
 * runs them and hands back the single root.
 */
#include "tools/content/art/Xml.h"

#include <memory>

#include <glib.h>

#include "tools/content/Error.h"

namespace content {
namespace {

struct Parser {
  std::string File;
  // The bottom entry is a nameless holder, so that even the outermost element has a parent for
  // OnEnd to move it into.
  std::vector<Xml> Open = {Xml()};

  std::string Source(GMarkupParseContext* context) const {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The count has already moved on when a tag ends its line.
    return fmt::format("{}:{}", File, column <= 1 && line > 1 ? line - 1 : line);
  }
};

void OnStart(GMarkupParseContext* context, const char* name, const char** names, const char** values, void* data,
             GError**) {
  auto& parser = *static_cast<Parser*>(data);
  Xml& element = parser.Open.emplace_back(Xml{.Name = name, .Source = parser.Source(context)});
  for (; *names; ++names, ++values) element.Attributes.emplace_back(*names, *values);
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = static_cast<Parser*>(data)->Open;
  open[open.size() - 2].Children.push_back(std::move(open.back()));
  open.pop_back();
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
  const std::string run(text, length);
  // Drops the white space that only indents tags; a run with anything else in it keeps its spaces.
  if (run.find_first_not_of(" \t\r\n") == std::string::npos) return;
  Xml& parent = static_cast<Parser*>(data)->Open.back();
  parent.Children.push_back({.Text = run, .Source = parent.Source});
}

}  // namespace

Xml Xml::Parse(const std::string& text, const std::string& file) {
  static constexpr GMarkupParser CALLBACKS = {OnStart, OnEnd, OnText};
  Parser parser{file};
  const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
      g_markup_parse_context_new(&CALLBACKS, {}, &parser, nullptr), g_markup_parse_context_free);
  g_autoptr(GError) error = nullptr;
  // Only end_parse notices input that stops too early, such as an element that is never closed.
  if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error) ||
      !g_markup_parse_context_end_parse(context.get(), &error)) {
    throw Error(parser.Source(context.get()), "{}", error->message);
  }
  if (parser.Open.front().Children.size() != 1) throw Error(file + ":1", "expected one <svg> around everything");
  return std::move(parser.Open.front().Children.front());
}

std::string Xml::Escape(const std::string& text) {
  // The result is copied from GLib's buffer before g_autofree releases it.
  g_autofree char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
  return escaped;
}

// The pointer leads into this element and lasts only while Attributes is unchanged; null tells a
// missing attribute from an empty one.
const std::string* Xml::Find(const std::string& attribute) const {
  for (const auto& [name, value] : Attributes) {
    if (name == attribute) return &value;
  }
  return nullptr;
}

}  // namespace content
