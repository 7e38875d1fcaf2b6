#include "engine/assets/text_assets.hpp"

#include <fstream>
#include <map>
#include <sstream>

namespace burrow {
namespace {

#ifndef BURROW_ASSETS_DIR
#define BURROW_ASSETS_DIR "assets"
#endif

struct State {
  std::filesystem::path root = BURROW_ASSETS_DIR;
  std::map<std::string, std::string, std::less<>> registered;
};

State& GetState() {
  static State state;
  return state;
}

bool StaysInsideRoot(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative.lexically_normal()) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void TextAssets::SetRoot(const std::filesystem::path& root) {
  GetState().root = root;
}

const std::filesystem::path& TextAssets::Root() {
  return GetState().root;
}

void TextAssets::Register(std::string_view address, std::string text) {
  GetState().registered.insert_or_assign(std::string(address), std::move(text));
}

void TextAssets::Unregister(std::string_view address) {
  auto& registered = GetState().registered;
  if (auto it = registered.find(address); it != registered.end()) registered.erase(it);
}

void TextAssets::ClearRegistered() {
  GetState().registered.clear();
}

std::optional<std::string> TextAssets::Load(std::string_view address) {
  const auto& state = GetState();
  if (auto it = state.registered.find(address); it != state.registered.end()) return it->second;
  const std::filesystem::path relative{std::string(address)};
  if (!StaysInsideRoot(relative)) return std::nullopt;
  std::ifstream in(state.root / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace burrow
