#pragma once
// A scoped subscription to one key of a keyed source (a remaining price by type, an inventory by
// type): creating it subscribes, destroying it unsubscribes. The source must outlive the record's
// subscription; destroying twice is harmless.

#include <string>
#include <utility>

#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_destroyable_binding.hpp"

namespace burrow {

// Source offers Observe(key, callback) and RemoveObservation(key, callback) with OnChange.
template <typename Source, typename OnChange>
class KeyObservationBinding final : public IDestroyableBinding {
 public:
  KeyObservationBinding(Source& source, std::string key, const OnChange& onChange)
      : _source(&source), _key(std::move(key)), _onChange(onChange) {
    _source->Observe(_key, _onChange);
  }
  ~KeyObservationBinding() override { Destroy(); }
  KeyObservationBinding(const KeyObservationBinding&) = delete;
  KeyObservationBinding& operator=(const KeyObservationBinding&) = delete;

  void Destroy() override {
    if (_source == nullptr) return;
    std::exchange(_source, nullptr)->RemoveObservation(_key, _onChange);
  }

 private:
  Source* _source;
  std::string _key;
  OnChange _onChange;
};

}  // namespace burrow
