#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace Brisko {

/// One entry of an LRUCache.
template <class K, class V>
struct LRUCacheItem {
  const K Key;
  V Value;
};

/// A map of bounded size that makes room by dropping the entry used longest ago.
template <class K, class V>
class LRUCache {
 public:
  explicit LRUCache(std::size_t capacity) : _capacity(capacity) { _cacheMap.reserve(capacity); }
  LRUCache(const LRUCache&) = delete;
  LRUCache& operator=(const LRUCache&) = delete;

  /// Does not count as a use.
  bool ContainsKey(const K& key) const { return _cacheMap.contains(key); }

  /// The value under `key`, which becomes the most recent one; a default value when there is none.
  V Get(const K& key) {
    const auto found = _cacheMap.find(key);
    if (found == _cacheMap.end()) return V{};
    _lruList.splice(_lruList.begin(), _lruList, found->second);
    return found->second->Value;
  }
  V operator[](const K& key) { return Get(key); }

  void Put(const K& key, V value) {
    if (const auto found = _cacheMap.find(key); found != _cacheMap.end()) {
      found->second->Value = std::move(value);
      _lruList.splice(_lruList.begin(), _lruList, found->second);
      return;
    }
    if (!_lruList.empty() && _cacheMap.size() >= _capacity) {
      _cacheMap.erase(_lruList.back().Key);
      _lruList.pop_back();
    }
    _lruList.push_front({key, std::move(value)});
    _cacheMap.emplace(key, _lruList.begin());
  }

 private:
  using List = std::list<LRUCacheItem<K, V>>;

  std::size_t _capacity;
  std::unordered_map<K, typename List::iterator> _cacheMap;
  /// Most recently used first.
  List _lruList;
};

}  // namespace Brisko
