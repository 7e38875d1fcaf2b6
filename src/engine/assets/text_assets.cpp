#include "engine/assets/text_assets.hpp"

#include <cstdint>
#include <fstream>
#include <ios>
#include <map>
#include <system_error>

namespace burrow {
namespace {

#ifndef BURROW_ASSETS_DIR
#define BURROW_ASSETS_DIR "assets"
#endif

struct State {
  std::filesystem::path root = BURROW_ASSETS_DIR;
  std::filesystem::path configRoot;  // empty: root / "config"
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

constexpr std::string_view kConfigPrefix = "config/";

// Where a file address is read from, or nothing when it climbs out of its folder.
std::optional<std::filesystem::path> FilePathOf(const State& state, std::string_view address) {
  const bool config = !state.configRoot.empty() && address.starts_with(kConfigPrefix);
  const std::filesystem::path relative{std::string(config ? address.substr(kConfigPrefix.size()) : address)};
  if (!StaysInsideRoot(relative)) return std::nullopt;
  return (config ? state.configRoot : state.root) / relative;
}

}  // namespace

void TextAssets::SetConfigRoot(const std::filesystem::path& folder) {
  GetState().configRoot = folder;
}

std::filesystem::path TextAssets::ConfigRoot() {
  const State& state = GetState();
  return state.configRoot.empty() ? state.root / "config" : state.configRoot;
}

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
  const std::optional<std::filesystem::path> found = FilePathOf(state, address);
  if (!found) return std::nullopt;
  const std::filesystem::path& path = *found;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Read straight into a string sized from the file: copying through a growing string stream
  // moves a large table several times and touches twice its memory. The size is only a hint
  // (one spare byte shows the end was reached); a file that grew meanwhile is still read whole.
  std::error_code sizeError;
  const uintmax_t expected = std::filesystem::file_size(path, sizeError);
  std::string text(sizeError ? size_t{4096} : static_cast<size_t>(expected) + 1, '\0');
  size_t length = 0;
  try {
    for (;;) {
      length += static_cast<size_t>(
          in.rdbuf()->sgetn(text.data() + length, static_cast<std::streamsize>(text.size() - length)));
      if (length < text.size()) break;
      text.resize(text.size() * 2);
    }
  } catch (const std::ios_base::failure&) {
    // A read error ends the text where it stopped, as copying the stream buffer did.
  }
  if (in.bad()) return std::nullopt;
  text.resize(length);
  return text;
}

}  // namespace burrow
