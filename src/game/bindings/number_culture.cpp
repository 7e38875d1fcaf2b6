/*
 * Holds the separators for numbers in small buffers inside each culture, and one process-wide
 * current culture that SetCurrent overwrites by copy.
 */
#include "game/bindings/number_culture.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

NumberCulture& CurrentCulture() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static NumberCulture culture = NumberCulture::Invariant();
  return culture;
}

bool Store(std::string_view separator, char (&buffer)[NumberCulture::MAX_SEPARATOR_BYTES], size_t& size) {
  // A refusal leaves the buffer and size untouched, which is how the constructor falls back to the
  // "," and "." of the member initialisers.
  if (separator.size() > NumberCulture::MAX_SEPARATOR_BYTES) return false;
  std::copy(separator.begin(), separator.end(), buffer);
  size = separator.size();
  return true;
}

}  // namespace

NumberCulture NumberCulture::Invariant() {
  return NumberCulture(",", ".");
}

NumberCulture::NumberCulture(std::string_view groupSeparator, std::string_view decimalSeparator) {
  if (!Store(groupSeparator, _group, _groupSize)) {
    Debug::LogWarningF("NumberCulture: group separator '{0}' is longer than {1} bytes; using ','",
                       groupSeparator, MAX_SEPARATOR_BYTES);
  }
  if (decimalSeparator.empty() || !Store(decimalSeparator, _decimal, _decimalSize)) {
    Debug::LogWarningF("NumberCulture: decimal separator '{0}' is empty or longer than {1} bytes; using '.'",
                       decimalSeparator, MAX_SEPARATOR_BYTES);
  }
}

const NumberCulture& NumberCulture::Current() {
  return CurrentCulture();
}

void NumberCulture::SetCurrent(const NumberCulture& culture) {
  // Assigns in place: references from Current() stay valid and see the new separators.
  CurrentCulture() = culture;
}

}  // namespace burrow
