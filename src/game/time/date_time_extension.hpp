#pragma once
// Unix timestamps for saved dates (offline rewards, analytics): seconds since the epoch, UTC.

#include <chrono>

namespace burrow {

using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

class DateTimeExtension {
 public:
  // 1970-01-01 00:00:00 UTC.
  static const DateTime Epoch;
  // Seconds, with fraction, from the epoch to the given time.
  static double TimestampUtc(DateTime dateTime);
  static DateTime FromTimestampUtc(double valueSeconds);
  // The given calendar time in UTC (month 1..12, day 1..31).
  static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  static DateTime UtcNow();
};

}  // namespace burrow
