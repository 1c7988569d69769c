#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// The few things that the board's rules keep doing to short lists.
namespace Lists {

/// The position of the first entry equal to `value`, or -1.
template <typename List, typename T>
constexpr int IndexOf(const List& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <typename List, typename T>
constexpr bool Contains(const List& list, const T& value) {
  return IndexOf(list, value) >= 0;
}

template <typename List>
constexpr int Size(const List& list) {
  return static_cast<int>(list.size());
}

/// Says whether there was such an entry.
template <typename T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <typename T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

/// The entries from `begin` up to but without `end`, as far as they exist.
template <typename T>
std::vector<T> Slice(const std::vector<T>& list, int begin, int end) {
  begin = std::clamp(begin, 0, Size(list));
  end = std::clamp(end, begin, Size(list));
  return {list.begin() + begin, list.begin() + end};
}

template <typename T>
std::vector<T> Head(const std::vector<T>& list, int count) {
  return Slice(list, 0, count);
}

/// What follows the first `count` entries.
template <typename T>
std::vector<T> Tail(const std::vector<T>& list, int count) {
  return Slice(list, count, Size(list));
}

/// The entries grouped by their key, the groups in order of first appearance.
template <typename T, typename Key>
std::vector<std::vector<T>> GroupBy(const std::vector<T>& list, Key key) {
  std::vector<std::vector<T>> groups;
  for (const T& entry : list) {
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<T>& members) {
      return std::invoke(key, members.front()) == std::invoke(key, entry);
    });
    if (group == groups.end()) {
      groups.push_back({entry});
    } else {
      group->push_back(entry);
    }
  }
  return groups;
}

}  // namespace Lists
