/*
 * Builds one JSON file per template, with everything it takes from its bases and styles merged in.
 * Library parses the files in parallel, files their entries by key, and resolves each template on
 * first use, so bases may stand in any file and order. Apply does the merging: it copies the base,
 * then applies the entries as they are written, going down into children through ApplyChild.
 * Resolving changes the shared map and so runs on one thread; only the finished nodes are written
 * in parallel.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"
#include "tools/content/Steps.h"
#include "tools/content/Styles.h"

namespace content {
namespace {

/// "Cell#2" is a second "Cell".
std::string WithoutNumber(const std::string& id) { return id.substr(0, id.find('#')); }

// Keys are stored and looked up in this form, so "ui/Cell.prefab" and "ui/Cell" are the same
// template, and giving both is an error.
std::string WithoutPrefab(const std::string& key) {
  constexpr std::string_view SUFFIX = ".prefab";
  return key.ends_with(SUFFIX) ? key.substr(0, key.size() - SUFFIX.size()) : key;
}

struct Component {
  std::string Id;
  std::string Source;
  Json Fields = Json::object();
};

/// An object of a template, with all that it inherits merged in.
struct Node {
  std::string Id;
  std::string Source;
  Json Properties = Json::object();
  std::vector<Component> Components;
  std::vector<Node> Children;

  auto FindChild(const std::string& id) { return std::ranges::find(Children, id, &Node::Id); }
};

Json ToJson(const Node& node) {
  Json properties = node.Properties;
  Json name = WithoutNumber(node.Id);
  // A `name` property wins over the id. One that was read as a number or the like is turned back
  // into text, so 5 becomes "5".
  if (properties.contains("name"))
    name = properties["name"].is_string() ? properties["name"] : Json(properties["name"].dump());
  properties.erase("name");
  Json components = Json::array();
  for (const Component& component : node.Components) {
    components.push_back(
        {{"type", WithoutNumber(component.Id)}, {"source", component.Source}, {"fields", component.Fields}});
  }
  Json children = Json::array();
  for (const Node& child : node.Children) children.push_back(ToJson(child));
  Json json = {{"name", name}, {"source", node.Source}};
  json["object"] = std::move(properties);
  json["components"] = std::move(components);
  json["children"] = std::move(children);
  return json;
}

/// Every template, each resolved when it is first asked for.
class Library {
 public:
  explicit Library(const Folders& folders) : _styles(folders) {
    std::vector<fs::path> files = ListFiles(folders.Source / "templates", ".yaml");
    std::erase_if(files,
                  [&](const fs::path& file) { return folders.Label(file).starts_with("content/templates/styles/"); });
    std::vector<std::vector<Yaml>> parsed(files.size());
    ParallelFor(files.size(), [&](size_t i) { parsed[i] = Yaml::Load(folders, files[i]).Entries(); });
    for (const auto& entries : parsed) {
      for (const Yaml& entry : entries) Add(entry);
    }
  }

  std::vector<std::pair<std::string, const Node*>> ResolveAll() {
    std::vector<std::pair<std::string, const Node*>> all;
    // The pointers stay valid because templates are only added in the constructor, and a map does
    // not move its entries.
    for (const auto& [key, entry] : _templates) all.emplace_back(key, &Resolve(key, entry.Text.Source()));
    return all;
  }

 private:
  struct Entry {
    Yaml Text;
    bool Started = false;
    std::optional<Node> Resolved;
  };

  void Add(const Yaml& text) {
    CheckAssetKey(text.Key, text.Source());
    const auto [first, added] = _templates.emplace(WithoutPrefab(text.Key), Entry{text});
    if (!added) throw Error(text.Source(), "'{}' is already given at {}", text.Key, first->second.Text.Source());
  }

  const Node& Resolve(const std::string& key, const std::string& askedAt) {
    const auto found = _templates.find(key);
    if (found == _templates.end()) throw Error(askedAt, "unknown template '{}'", key);
    Entry& entry = found->second;
    if (!entry.Resolved) {
      // Started without a result means that this template is still being resolved further up the
      // call stack, so its bases lead back to it.
      if (std::exchange(entry.Started, true)) throw Error(askedAt, "'{}' is based on itself", key);
      Node node{.Id = key.substr(key.rfind('/') + 1)};
      Apply(entry.Text, node);
      entry.Resolved = std::move(node);
    }
    return *entry.Resolved;
  }

  // Applies a patch to a node, be it a fresh one or one that was inherited. The first character of
  // a key decides what it is: `/` a child, a capital a component, anything else a property.
  void Apply(const Yaml& patch, Node& node) {
    const std::vector<Yaml> entries = patch.Entries();
    // The base goes first, wherever it is written, because it replaces the whole node, including
    // what an inherited child already held. Only the id survives, and the base's `name` is dropped
    // so that the node goes by its own id.
    if (const auto base = std::ranges::find(entries, "base", &Yaml::Key); base != entries.end()) {
      const std::string id = node.Id;
      node = Resolve(WithoutPrefab(base->Text()), base->Source());
      node.Id = id;
      node.Properties.erase("name");
    }
    node.Source = patch.Source();
    for (const Yaml& entry : entries) {
      // `before` concerns the order among siblings, which only the parent can change, so
      // ApplyChild deals with it.
      if (entry.Key == "base" || entry.Key == "before") continue;
      if (entry.Key.starts_with('/')) {
        ApplyChild(entry, entry.Key.substr(1), node);
      } else if (std::isupper(static_cast<unsigned char>(entry.Key[0]))) {
        ApplyComponent(entry, node);
      } else {
        MergeValue(node.Properties, entry.Key, _styles.Resolve(entry));
      }
    }
  }

  void ApplyComponent(const Yaml& patch, Node& node) const {
    auto component = std::ranges::find(node.Components, patch.Key, &Component::Id);
    // A key with nothing after it removes the component, while `{}` adds it or leaves its fields
    // alone.
    if (patch.Node.IsNull()) {
      if (component == node.Components.end()) {
        throw Error(patch.Source(), "no {0} to remove; write `{0}: {{}}` to add one", patch.Key);
      }
      node.Components.erase(component);
      return;
    }
    if (component == node.Components.end()) component = node.Components.insert(component, {patch.Key});
    component->Source = patch.Source();
    _styles.MergeFields(patch, component->Fields);
  }

  // Follows a path such as "Panel/Title" one step per call. All but the last child must exist
  // already; the last is added at the end if it is new, removed if the patch is empty, and patched
  // otherwise.
  void ApplyChild(const Yaml& patch, const std::string& path, Node& parent) {
    const size_t slash = path.find('/');
    const std::string id = path.substr(0, slash);
    auto child = parent.FindChild(id);
    const bool exists = child != parent.Children.end();
    if (slash != std::string::npos) {
      if (!exists) throw Error(patch.Source(), "'{}' has no child '{}'", parent.Id, id);
      ApplyChild(patch, path.substr(slash + 1), *child);
    } else if (patch.Node.IsNull()) {
      if (!exists) throw Error(patch.Source(), "no child '{0}' to remove; write `/{0}: {{}}` to add one", id);
      parent.Children.erase(child);
    } else {
      if (!exists) child = parent.Children.insert(child, {id});
      Apply(patch, *child);
      for (const Yaml& entry : patch.Entries()) {
        if (entry.Key == "before") MoveBefore(parent, id, entry);
      }
    }
  }

  // The child is taken out before its sibling is looked up. Erasing afterwards would spoil the
  // iterator, and this way a child named as its own sibling is reported as missing.
  static void MoveBefore(Node& parent, const std::string& id, const Yaml& before) {
    const auto child = parent.FindChild(id);
    Node moved = std::move(*child);
    parent.Children.erase(child);
    const auto sibling = parent.FindChild(before.Text());
    if (sibling == parent.Children.end()) throw Error(before.Source(), "'{}' has no sibling '{}'", id, before.Text());
    parent.Children.insert(sibling, std::move(moved));
  }

  Styles _styles;
  std::map<std::string, Entry> _templates;
};

}  // namespace

void BuildTemplates(const Folders& folders) {
  Library library(folders);
  // The pairs point into `library`, which must outlive the loop below.
  const auto templates = library.ResolveAll();
  OutputFolder output(folders.Output / "templates");
  ParallelFor(templates.size(), [&](size_t i) {
    const auto& [key, node] = templates[i];
    output.Write(key + ".json", ToJson(*node).dump());
  });
  output.RemoveOthers();
}

}  // namespace content
