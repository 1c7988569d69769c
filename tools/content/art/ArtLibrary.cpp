/*
 * Reads the art files and expands each sprite into a plain SVG document. Library first collects
 * the shapes, sprites and aliases of all files, so that a drawing can use what any file declares.
 * An Expander per sprite then walks its body, replacing loops, shapes, pictures and formulas with
 * ordinary elements. The declarations point into the parsed XML and the palette, which ReadArt
 * keeps in place until the last sprite is done. Declaring runs on one thread, expanding in
 * parallel on a library that no longer changes.
 */
#include "tools/content/art/ArtLibrary.h"

#include <algorithm>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"
#include "tools/content/Styles.h"
#include "tools/content/art/Formula.h"
#include "tools/content/art/Xml.h"

namespace content {
namespace {

// Limits both the nesting of a drawing and the length of a chain of aliases, either of which could
// go round in circles.
constexpr int MAX_DEPTH = 64;
constexpr double MAX_SIDE = 2040;

using Attributes = std::map<std::string, std::string>;

/// Runs `work`, and blames the element for a bad formula or number.
template <class Work>
auto Blaming(const Xml& element, const Work& work) {
  try {
    return work();
  } catch (const std::invalid_argument& error) {
    throw Error(element.Source, "{}", error.what());
  }
}

Attributes Evaluate(const Xml& element, const Scope& scope, Definitions& definitions) {
  Attributes values;
  for (const auto& [name, text] : element.Attributes) values[name] = Substitute(text, scope, definitions);
  return values;
}

// Removes what it returns, so whatever is left afterwards was not understood: DeclareSprite
// refuses it, and Open writes it out. The fallback is for a missing attribute, not for an empty
// one.
std::string Take(Attributes& attributes, const std::string& name, const std::string& otherwise = "") {
  const auto entry = attributes.extract(name);
  return entry ? entry.mapped() : otherwise;
}

/// Reads N numbers. Fewer are repeated: "8" is "8 8 8 8", and "8 2" is "8 2 8 2".
template <size_t N>
std::array<double, N> Numbers(const std::string& text) {
  const std::vector<std::string> words = SplitWords(text);
  // For four numbers, one, two or four words will do; three or five will not.
  if (words.empty() || N % words.size() != 0)
    throw std::invalid_argument(fmt::format("expected {} numbers in '{}'", N, text));
  std::array<double, N> numbers;
  for (size_t i = 0; i < N; ++i) numbers[i] = ToNumber(words[i % words.size()]);
  return numbers;
}

/// The values of one of a loop's names: words, or a range such as "1..5".
std::vector<std::string> LoopValues(const std::string& text) {
  // Both ends are included: "1..3" gives "1", "2" and "3", while "3..1" gives nothing.
  const size_t dots = text.find("..");
  if (dots == std::string::npos) return SplitWords(text);
  std::vector<std::string> values;
  const int last = int(ToNumber(text.substr(dots + 2)));
  for (int i = int(ToNumber(text.substr(0, dots))); i <= last; ++i) values.push_back(std::to_string(i));
  return values;
}

/// The rounds of an <each>, whose lists advance together.
std::vector<Scope> LoopRounds(const Attributes& lists, const Scope& outer) {
  // With i="1..2" and c="red blue" the rounds are i=1, c=red and i=2, c=blue. The texts were
  // evaluated before any round existed, so one list cannot use the name of another.
  std::vector<Scope> rounds;
  for (const auto& [name, text] : lists) {
    const std::vector<std::string> values = LoopValues(text);
    if (rounds.empty()) rounds.resize(values.size(), {&outer});
    if (rounds.size() != values.size()) throw std::invalid_argument("the lists of an <each> differ in length");
    for (size_t i = 0; i < values.size(); ++i) rounds[i].Values[name] = values[i];
  }
  return rounds;
}

/// What the art files declare, before any of it is drawn.
struct Library {
  // Body points into the parsed file, while Names is a copy of what the sprite could see where it
  // was declared, including the values of its loop round.
  struct Sprite {
    Drawing Info;
    const Xml* Body;
    Scope Names;
  };
  struct Alias {
    std::string Of;
    std::string Source;
  };

  Scope Palette;
  std::map<std::string, const Xml*> Shapes;
  std::map<std::string, Sprite> Sprites;
  std::map<std::string, Alias> Aliases;

  /// `inherited` holds the attributes of the file's root and of the groups around the element.
  void Declare(const Xml& element, const Scope& scope, const Attributes& inherited) {
    // Goes before Evaluate because a shape's attributes are defaults, whose formulas are worked
    // out at each use.
    if (element.Name == "shape") return DeclareShape(element);
    Blaming(element, [&] {
      Definitions unused;
      Attributes attributes = Evaluate(element, scope, unused);
      if (element.Name == "each") {
        for (Scope& round : LoopRounds(attributes, Palette)) {
          // The round's outer scope is the palette and the names around the loop are copied in,
          // because sprites keep their scope after the loops are gone and a pointer to an
          // enclosing round would dangle. Inserting leaves existing names alone, so the inner loop
          // wins.
          round.Values.insert(scope.Values.begin(), scope.Values.end());
          for (const Xml& child : element.Children) Declare(child, round, inherited);
        }
        return;
      }
      // Would otherwise be handed down to the sprites, which refuse attributes they do not know.
      attributes.erase("xmlns");
      // Adds only what is missing, so the nearest value wins. The prefix of an inner group
      // replaces that of an outer one and is not added to it.
      attributes.insert(inherited.begin(), inherited.end());
      if (element.Name == "svg" || element.Name == "group") {
        for (const Xml& child : element.Children) Declare(child, scope, attributes);
      } else if (element.Name == "sprite") {
        DeclareSprite(element, scope, attributes);
      } else if (element.Name == "alias") {
        Aliases[NewKey(element, attributes)] = {attributes["of"], element.Source};
      } else {
        throw Error(element.Source, "expected <sprite>, <shape>, <alias>, <group> or <each>");
      }
    });
  }

  void DeclareShape(const Xml& element) {
    const std::string* id = element.Find("id");
    // The capital is how Element tells shapes from SVG's own elements.
    if (!id || !std::isupper(static_cast<unsigned char>((*id)[0])))
      throw Error(element.Source, "a shape needs a Capitalised id");
    const auto [first, added] = Shapes.emplace(*id, &element);
    if (!added) throw Error(element.Source, "<{}> is already drawn at {}", *id, first->second->Source);
  }

  std::string NewKey(const Xml& element, Attributes& attributes) const {
    // With prefix="ui/" and key="star" the key is "ui/star". Sprites and aliases share one set of
    // keys, so that FindSprite cannot meet the same key in both.
    std::string key = Take(attributes, "prefix") + Take(attributes, "key");
    CheckAssetKey(key, element.Source);
    if (Sprites.contains(key) || Aliases.contains(key)) {
      const std::string& first = Sprites.contains(key) ? Sprites.at(key).Info.Source : Aliases.at(key).Source;
      throw Error(element.Source, "'{}' is already given at {}", key, first);
    }
    return key;
  }

  void DeclareSprite(const Xml& element, Scope names, Attributes& attributes) {
    Drawing info{.Key = NewKey(element, attributes), .Source = element.Source, .Atlas = Take(attributes, "atlas")};
    if (!attributes.contains("size")) throw Error(element.Source, "a sprite needs a size");
    const auto size = Numbers<2>(Take(attributes, "size"));
    info.Width = size[0];
    info.Height = size[1];
    info.Density = ToNumber(Take(attributes, "density", "1"));
    info.PixelsPerUnit = ToNumber(Take(attributes, "ppu", "100"));
    info.Pivot = Numbers<2>(Take(attributes, "pivot", "0.5"));
    // Must be read before the next line takes the border away. A sprite with a border is never
    // trimmed.
    info.Trim = Take(attributes, "trim") != "false" && !attributes.contains("border");
    info.Border = Numbers<4>(Take(attributes, "border", "0"));
    if (!attributes.empty()) throw Error(element.Source, "a sprite has no '{}'", attributes.begin()->first);
    // A side of 1020 at density 2 gives 2040 and just fits.
    if (std::ranges::min(size) * info.Density <= 0 || std::ranges::max(size) * info.Density > MAX_SIDE) {
      throw Error(element.Source, "size times density must be above 0 and at most {}", MAX_SIDE);
    }
    // Lets formulas in the drawing use its own size. A loop name `w` or `h` is kept, since insert
    // does not overwrite.
    names.Values.insert({{"w", FromNumber(info.Width)}, {"h", FromNumber(info.Height)}});
    Sprites.emplace(info.Key, Sprite{info, &element, std::move(names)});
  }

  const Sprite& FindSprite(std::string key, const std::string& askedAt) const {
    // Aliases may point to aliases. If they form a circle, the key is still an alias when the
    // limit is reached, and the lookup below reports it as unknown.
    for (int depth = 0; depth < MAX_DEPTH && Aliases.contains(key); ++depth) key = Aliases.at(key).Of;
    const auto found = Sprites.find(key);
    if (found == Sprites.end()) throw Error(askedAt, "unknown sprite '{}'", key);
    return found->second;
  }
};

/// Turns one sprite into plain SVG.
class Expander {
 public:
  explicit Expander(const Library& library) : _library(library) {}

  // Walking the body fills both the definitions and the drawing, so it has to finish before the
  // document is put together. Neither is cleared, so each sprite needs an Expander of its own.
  std::string Expand(const Library::Sprite& sprite) {
    Children(*sprite.Body, {&sprite.Names});
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none" )"
                       R"(stroke-linejoin="round" stroke-linecap="round" font-family="'M PLUS 2'" font-weight="800" )"
                       R"(text-anchor="middle"><defs>{}</defs>{}</svg>)",
                       sprite.Info.Width, sprite.Info.Height, _definitions.Svg(), _svg);
  }

 private:
  /// One use of a shape or sprite.
  struct Frame {
    const Scope* Names;
    /// Tells its ids from those of other uses.
    int Instance = 0;
    /// The element that used the shape, whose children fill <slot/>, and where that stands.
    const Xml* Caller = nullptr;
    // Points to a frame further up the call stack, which stays alive while the shape is being
    // drawn.
    const Frame* CallerFrame = nullptr;
  };

  void Children(const Xml& element, const Frame& frame) {
    // Every level of elements counts, not only shapes and pictures.
    if (++_depth > MAX_DEPTH) throw Error(element.Source, "this drawing contains itself");
    for (const Xml& child : element.Children) Blaming(child, [&] { Element(child, frame); });
    --_depth;
  }

  void Element(const Xml& element, const Frame& frame) {
    if (element.Name.empty()) {
      _svg += Xml::Escape(Substitute(element.Text, *frame.Names, _definitions));
      return;
    }
    Attributes attributes = Evaluate(element, *frame.Names, _definitions);
    // The attributes have been evaluated by now, so a bad formula fails even on an element that is
    // left out. Its children are not looked at.
    if (const std::string condition = Take(attributes, "if", "1"); condition.empty() || condition == "0") return;
    if (element.Name == "each") {
      for (const Scope& round : LoopRounds(attributes, *frame.Names)) {
        Children(element, {&round, frame.Instance, frame.Caller, frame.CallerFrame});
      }
    } else if (element.Name == "slot") {
      // Drawn with the caller's frame, so that the content sees the names and ids of the place
      // where it was written, not those of the shape. Without a caller the slot stays empty.
      if (frame.Caller) Children(*frame.Caller, *frame.CallerFrame);
    } else if (element.Name == "emoji") {
      Emoji(attributes, frame);
    } else if (element.Name == "picture") {
      Picture(element, attributes, frame);
    } else if (std::isupper(static_cast<unsigned char>(element.Name[0]))) {
      Shape(element, attributes, frame);
    } else {
      Open(element.Name, attributes, frame);
      Children(element, frame);
      _svg += fmt::format("</{}>", element.Name);
    }
  }

  void Emoji(Attributes& attributes, const Frame& frame) {
    const std::string characters = Take(attributes, "char");
    const double size = ToNumber(Take(attributes, "size", "100"));
    Open("g", attributes, frame);
    // Centred on the origin: size 100 gives x and y of -50.
    _svg += fmt::format(R"(<image x="{0}" y="{0}" width="{1}" height="{1}" href="{2}{3}"/></g>)", -size / 2, size,
                        EMOJI_SCHEME, Xml::Escape(characters));
  }

  void Picture(const Xml& element, Attributes& attributes, const Frame& frame) {
    const Library::Sprite& sprite = _library.FindSprite(Take(attributes, "key"), element.Source);
    const double side = std::max(sprite.Info.Width, sprite.Info.Height);
    // The size is that of the longer side. A 200 by 100 sprite with size 50 gets scale 0.25 and is
    // moved by -100 and -50, so it ends up 50 by 25 around the origin.
    const double scale = ToNumber(Take(attributes, "size", FromNumber(side))) / side;
    Open("g", attributes, frame);
    _svg += fmt::format(R"svg(<g transform="scale({}) translate({} {})">)svg", scale, -sprite.Info.Width / 2,
                        -sprite.Info.Height / 2);
    // A new instance keeps its ids apart, and without a caller its slots stay empty.
    Children(*sprite.Body, {&sprite.Names, ++_instances});
    _svg += "</g></g>";
  }

  void Shape(const Xml& element, Attributes& attributes, const Frame& frame) {
    const auto shape = _library.Shapes.find(element.Name);
    if (shape == _library.Shapes.end()) throw Error(element.Source, "unknown shape <{}>", element.Name);
    // The shape sees the palette and its own attributes, but none of the caller's names unless
    // they are passed in.
    Scope names{&_library.Palette};
    for (const auto& [name, otherwise] : shape->second->Attributes) {
      if (name == "id") continue;
      // A default may use attributes that come before it. Those given by the caller are taken out,
      // so that only the rest lands on the <g>.
      names.Values[name] =
          attributes.contains(name) ? Take(attributes, name) : Substitute(otherwise, names, _definitions);
    }
    Open("g", attributes, frame);
    Children(*shape->second, {&names, ++_instances, &element, &frame});
    _svg += "</g>";
  }

  void Open(const std::string& name, Attributes& attributes, const Frame& frame) {
    std::string transform;
    // The order is fixed, however the attributes are written. SVG applies the last function first,
    // so an element is scaled and turned about its own origin and then moved. An existing
    // `transform` follows these and thus acts before them.
    for (const auto& [shorthand, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
      if (attributes.contains(shorthand)) transform += fmt::format("{}({}) ", function, Take(attributes, shorthand));
    }
    if (!transform.empty()) attributes["transform"].insert(0, transform);
    _svg += '<' + name;
    for (auto& [attribute, value] : attributes) {
      // A shape used twice would repeat its ids within one document. In instance 3, id "glow"
      // becomes "i3-glow", and "#glow" and "url(#glow)" are changed to match. References starting
      // with "url(#_" are left alone, so a drawing's own ids should not begin with an underscore.
      const std::string prefix = fmt::format("i{}-", frame.Instance);
      if (attribute == "id") value.insert(0, prefix);
      if (attribute == "href" && value.starts_with('#')) value.insert(1, prefix);
      if (value.starts_with("url(#") && !value.starts_with("url(#_")) value.insert(value.find('#') + 1, prefix);
      _svg += fmt::format(R"( {}="{}")", attribute, Xml::Escape(value));
    }
    _svg += '>';
  }

  const Library& _library;
  Definitions _definitions;
  std::string _svg;
  int _instances = 0;
  int _depth = 0;
};

}  // namespace

std::vector<Drawing> ReadArt(const Folders& folders) {
  Library library;
  const Styles styles(folders);
  for (const auto& [name, value] : styles.Values()) {
    // Texts are taken as they are, because dump would put quotes around them.
    library.Palette.Values[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  const std::vector<fs::path> files = ListFiles(folders.Source / "art", ".svg");
  // Sized up front: the library keeps pointers to these elements, which a growing vector would
  // move.
  std::vector<Xml> roots(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    roots[i] = Xml::Parse(ReadFile(files[i]), folders.Label(files[i]));
    // "art/ui/icons.svg" gives the atlas "ui/icons", unless the root, a group or the sprite names
    // another.
    const std::string atlas = files[i].lexically_relative(folders.Source / "art").replace_extension();
    library.Declare(roots[i], {&library.Palette}, {{"atlas", atlas}});
  }
  // Waits until all files are declared, as an alias may name a sprite from a later one, and comes
  // before the copies below, which would miss the aliases. A chain of aliases is credited to the
  // sprite at its end.
  for (const auto& [key, alias] : library.Aliases) {
    library.Sprites.at(library.FindSprite(key, alias.Source).Info.Key).Info.Aliases.push_back(key);
  }

  std::vector<Drawing> drawings;
  for (const auto& [key, sprite] : library.Sprites) drawings.push_back(sprite.Info);
  ParallelFor(drawings.size(),
              [&](size_t i) { drawings[i].Svg = Expander(library).Expand(library.Sprites.at(drawings[i].Key)); });
  return drawings;
}

}  // namespace content
