#pragma once
// One window the game can open: its name and the address of the prefab it is made from.

#include <string>
#include <utility>

namespace burrow {

class WindowEntry {
 public:
  WindowEntry() = default;
  WindowEntry(std::string name, std::string prefabAddress)
      : _name(std::move(name)), _prefabAddress(std::move(prefabAddress)) {}

  const std::string& Name() const { return _name; }
  const std::string& PrefabAddress() const { return _prefabAddress; }

 private:
  std::string _name;
  std::string _prefabAddress;
};

}  // namespace burrow
