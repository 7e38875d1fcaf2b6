#pragma once
// A map whose changes are observed two ways: per key (callbacks with (key, value) for one key,
// which need not exist yet) and as a whole (callbacks with the dictionary after any change), plus
// Values, an observable snapshot of all values refreshed on every change. Entries keep insertion
// order (enumeration, Keys and Values follow it). K needs std::hash and ==.
//
// Change order: the map and Values are updated first, then the key's callbacks, then the
// dictionary's. Per-key callbacks follow the same notification rules as every observable.

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/observer_list.hpp"
#include "game/mvvm/snapshot_value.hpp"
#include "game/mvvm/value_equality.hpp"

namespace burrow {

template <typename K, typename V>
class ObservableDictionary final : public BaseObservable<ObservableDictionary<K, V>> {
 public:
  using Entry = std::pair<K, V>;
  using OnValueChanged = Callback<void(const K&, const V&)>;
  using BaseObservable<ObservableDictionary<K, V>>::Observe;
  using BaseObservable<ObservableDictionary<K, V>>::RemoveObservation;

  ObservableDictionary() = default;

  // Number of entries (not of observers).
  size_t Count() const { return _entries.size(); }
  // Per-key callbacks subscribed now, over every key (a leak check: views that come and go must
  // leave it where it was).
  size_t KeyObserverCount() const {
    size_t count = 0;
    for (const auto& [key, observers] : _observers) count += observers.Count();
    return count;
  }
  bool ContainsKey(const K& key) const { return _index.contains(key); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // The value of a present key; a missing key throws std::out_of_range (check first, or use Get).
  const V& operator[](const K& key) const {
    const auto found = _index.find(key);
    if (found == _index.end()) throw std::out_of_range("ObservableDictionary: missing key");
    return _entries[found->second].second;
  }
  // The value, or V{} (zero, false, empty) when the key is absent.
  V Get(const K& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? V{} : _entries[found->second].second;
  }

  // All values in entry order; empty until the first change, then refreshed (and notified) on every
  // change.
  IObservableValue<std::vector<V>>& Values() { return _values; }
  const IObservableValue<std::vector<V>>& Values() const { return _values; }

  // Adds or replaces; nothing happens when the key already holds an equal value.
  void Add(const K& key, V value) {
    const auto found = _index.find(key);
    if (found != _index.end() && ValueEquals(_entries[found->second].second, value)) return;
    Set(key, std::move(value));
  }

  // Adds or replaces, and notifies even when the value is unchanged (the indexer's assignment).
  void Set(const K& key, V value) {
    const auto found = _index.find(key);
    if (found == _index.end()) {
      _index.emplace(key, _entries.size());
      _entries.emplace_back(key, value);
    } else {
      _entries[found->second].second = value;
    }
    RefreshValues();
    NotifyKey(key, value);
    this->NotifyObservers(*this);
  }

  // Removes a present key: its observers get (key, V{}) and stay subscribed. Returns whether it was
  // present.
  bool Remove(const K& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    const K removedKey = key;  // `key` may be one of ours, erased below
    const size_t position = found->second;
    _index.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t i = position; i < _entries.size(); ++i) _index[_entries[i].first] = i;
    RefreshValues();
    NotifyKey(removedKey, V{});
    this->NotifyObservers(*this);
    return true;
  }

  // Forgets every entry and every per-key observer (without calling them), empties Values, then
  // notifies the dictionary's observers.
  void Clear() {
    for (auto& [key, observers] : _observers) observers.Clear();
    // A per-key walk in progress still reads its list; the emptied lists go once no walk runs.
    if (_keyWalks == 0) _observers.clear();
    _entries.clear();
    _index.clear();
    RefreshValues();
    this->NotifyObservers(*this);
  }

  // Subscribes a callback to one key; it is not called now.
  void Observe(const K& key, const OnValueChanged& onValueChanged) {
    if (onValueChanged) _observers[key].Add(onValueChanged);
  }
  void RemoveObservation(const K& key, const OnValueChanged& onValueChanged) {
    const auto found = _observers.find(key);
    if (found != _observers.end()) found->second.Remove(onValueChanged);
  }

 private:
  void RefreshValues() {
    _values.Refresh([this](std::vector<V>& values) {
      values.clear();
      for (const Entry& entry : _entries) values.push_back(entry.second);
    });
  }

  // `key` and `value` are the caller's copies: callbacks may change the map meanwhile.
  void NotifyKey(const K& key, const V& value) {
    const auto found = _observers.find(key);
    if (found == _observers.end()) return;
    ++_keyWalks;
    struct WalkGuard {
      int& walks;
      ~WalkGuard() { --walks; }
    } const guard{_keyWalks};
    found->second.Notify(key, value);
  }

  std::vector<Entry> _entries;                                         // _dict, in insertion order
  std::unordered_map<K, size_t> _index;                                // key -> position in _entries
  std::unordered_map<K, ObserverList<const K&, const V&>> _observers;  // node-based: lists stay put
  SnapshotValue<std::vector<V>> _values;
  int _keyWalks = 0;
};

}  // namespace burrow
