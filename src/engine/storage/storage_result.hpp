#pragma once
// What storage operations report instead of throwing: success, "nothing there", or a message that
// names the path and the reason, ready for the log.

#include <optional>
#include <string>
#include <utility>

namespace burrow {

// The outcome of an operation without a value (write, create, delete).
struct StorageResult {
  bool ok = true;
  std::string error;  // empty when ok

  explicit operator bool() const { return ok; }
  static StorageResult Success() { return {}; }
  static StorageResult Failure(std::string message) { return {false, std::move(message)}; }
};

// The outcome of an operation that yields a value (read, list).
template <typename T>
struct StorageValue {
  std::optional<T> value;  // present on success
  bool notFound = false;   // nothing exists at the path: the ordinary "no saved state", not an error
  std::string error;       // when neither: why it failed

  explicit operator bool() const { return value.has_value(); }
  static StorageValue Success(T v) { return {std::move(v), false, {}}; }
  static StorageValue NotFound() { return {std::nullopt, true, {}}; }
  static StorageValue Failure(std::string message) { return {std::nullopt, false, std::move(message)}; }
};

}  // namespace burrow
