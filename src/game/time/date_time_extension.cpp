/*
 * Converts between UTC calendar times, DateTime and seconds since the epoch, in double seconds
 * throughout, so fractions are kept and times before 1970 come out negative.
 */
#include "game/time/date_time_extension.hpp"

namespace burrow {

const DateTime DateTimeExtension::Epoch = DateTime{};

double DateTimeExtension::TimestampUtc(DateTime dateTime) {
  return (dateTime - Epoch).count();
}

DateTime DateTimeExtension::FromTimestampUtc(double valueSeconds) {
  return Epoch + std::chrono::duration<double>(valueSeconds);
}

DateTime DateTimeExtension::FromUtc(int year, int month, int day, int hour, int minute, double second) {
  using namespace std::chrono;
  // Gives whole days since the epoch: 1970-01-02 is 1 day, so with hour 1 the result is 86400 +
  // 3600 = 90000 seconds.
  const sys_days date =
      year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                     std::chrono::day{static_cast<unsigned>(day)}};
  return DateTime{duration<double>(date.time_since_epoch()) + hours(hour) + minutes(minute) +
                  duration<double>(second)};
}

DateTime DateTimeExtension::UtcNow() {
  return std::chrono::time_point_cast<DateTime::duration>(std::chrono::system_clock::now());
}

}  // namespace burrow
