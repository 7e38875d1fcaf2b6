/*
 * Turns a count of seconds into short timer text. Format clamps the count, Write splits it into
 * days, hours, minutes and seconds and picks which to show, and Writer gathers the characters in a
 * fixed buffer that is copied into the caller's string at the end. WholeSeconds is a separate step
 * that turns a float time into such a count.
 */
#include "game/bindings/abbreviated_time_formatter.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace burrow {
namespace {

constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t DAYS_WRITTEN_AS_WORD = 10;

class Writer {
 public:
  explicit Writer(int unitSize) : _unitSize(unitSize) {}

  void Append(std::string_view text) {
    // Nothing checks the bounds here: the buffer must stay large enough for the longest text Write
    // can produce.
    for (char c : text) _buffer[_size++] = c;
  }
  void AppendNumber(int64_t value) {
    const auto result = std::to_chars(_buffer.data() + _size, _buffer.data() + _buffer.size(), value);
    _size = static_cast<size_t>(result.ptr - _buffer.data());
  }
  // The unit's letters, wrapped in size tags when a unit size is set.
  void AppendUnit(std::string_view unit) {
    if (_unitSize <= 0) {
      Append(unit);
      return;
    }
    // With a unit size of 20, five minutes become "5<size=20>m</size>": the number stays outside
    // the tags.
    Append("<size=");
    AppendNumber(_unitSize);
    Append(">");
    Append(unit);
    Append("</size>");
  }
  // A number and its unit, after a space unless it is the first.
  void AppendPart(int64_t value, std::string_view unit) {
    if (_size > 0) Append(" ");
    AppendNumber(value);
    AppendUnit(unit);
  }
  std::string_view View() const { return {_buffer.data(), _size}; }

 private:
  // Four parts of up to 20 digits with their tags (each under 30 bytes).
  std::array<char, 256> _buffer;
  size_t _size = 0;
  int _unitSize;
};

void Write(Writer& w, int64_t s, bool shorten, bool keepMinutes) {
  const int64_t days = s / SECONDS_PER_DAY;
  // Each unit is the total in that unit less what the larger ones hold: 93784 seconds are 1 day,
  // 26 - 24 = 2 hours, 1563 - 26 * 60 = 3 minutes and 4 seconds.
  const int64_t hours = s / SECONDS_PER_HOUR - days * 24;
  const int64_t minutes = s / SECONDS_PER_MINUTE - (s / SECONDS_PER_HOUR) * 60;
  const int64_t seconds = s % SECONDS_PER_MINUTE;
  if (days > 0) {
    // Decided before any part is written, so the hours and keepMinutes have no effect here:
    // 1036800 seconds give "12 Days".
    if (shorten && days >= DAYS_WRITTEN_AS_WORD) {
      w.AppendNumber(days);
      w.Append(" ");
      w.AppendUnit("Days");
      return;
    }
    w.AppendPart(days, "d");
    w.AppendPart(hours, "h");
    if (!shorten || keepMinutes) w.AppendPart(minutes, "m");
    if (!shorten) w.AppendPart(seconds, "s");
    return;
  }
  if (hours > 0) {
    w.AppendPart(hours, "h");
    if (!shorten || minutes + seconds > 0) w.AppendPart(minutes, "m");
    if (!shorten) w.AppendPart(seconds, "s");
    return;
  }
  if (minutes > 0) {
    w.AppendPart(minutes, "m");
    if (!shorten || seconds != 0) w.AppendPart(seconds, "s");
    return;
  }
  w.AppendPart(seconds, "s");
}

}  // namespace

int64_t AbbreviatedTimeFormatter::WholeSeconds(float seconds) {
  if (!(seconds > 0.0f) || std::isinf(seconds)) return 0;  // NaN fails the comparison
  // 2^63 is exactly representable: anything from it up would not fit.
  constexpr float LIMIT = 9.2233720368547758e18f;
  // Converting a float that is out of range to an integer is undefined behaviour, so this test
  // must come before the cast.
  if (seconds >= LIMIT) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::floor(seconds));
}

void AbbreviatedTimeFormatter::Format(std::string& out, int64_t totalSeconds, bool shorten, int unitSize,
                                      bool keepMinutes) {
  Writer writer(unitSize);
  Write(writer, totalSeconds > 0 ? totalSeconds : 0, shorten, keepMinutes);
  out.assign(writer.View());
}

}  // namespace burrow
