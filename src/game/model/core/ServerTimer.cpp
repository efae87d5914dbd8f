/*
 * Keeps a calendar clock without a time zone. The constructor seeds it from the device's local
 * time; setTime replaces that with a parsed server text and starts the beat, after which _onBeat
 * adds one second at a time and dispatches CHANGE. The string getters and isInRange all split the
 * same m_date into fields.
 */
#include "game/model/core/ServerTimer.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/time/Loop.h"

#include <algorithm>
#include <ctime>

namespace quarn {

namespace {

using namespace std::chrono;

constexpr double DefaultRangeStart = 2011121714;
constexpr double DefaultRangeEnd = 2011121914;

struct Fields {
    int year, month, day, hour, minute, second;
};

ServerTimer::Time toTime(const Fields& f)
{
    // No zone conversion takes place here, and a second of 60 simply carries into the next minute.
    return local_days(year(f.year) / f.month / f.day) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
}

Fields toFields(ServerTimer::Time time)
{
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Seconds since midnight: 3725 gives 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2 minutes and 3725
    // % 60 = 5 seconds.
    const int elapsed = static_cast<int>((time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            elapsed / 3600,
            elapsed / 60 % 60,
            elapsed % 60};
}

/// The number in the text when it lies in the range, otherwise -1.
int readField(std::string_view text, int least, int most)
{
    // Empty text is turned into NaN, which fails both comparisons and so ends as -1.
    const double value = text.empty() ? NaN : parseNumber(text);
    return value >= least && value < most + 1 ? toInt(value) : -1;
}

std::string twoDigits(int value)
{
    return concat(value < 10 ? "0" : "", value);
}

} // namespace

ServerTimer* ServerTimer::getInstance()
{
    static const Immortal<Ref<ServerTimer>> instance(make<ServerTimer>());
    return *instance;
}

ServerTimer::ServerTimer()
{
    const std::time_t now = Loop::wallTime() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // The tm_year field counts from 1900 and tm_mon from 0, while Fields takes calendar numbers.
    m_date = toTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

std::optional<ServerTimer::Time> ServerTimer::formatTimeString(std::string_view timeString)
{
    const auto pieces = split(trimWhitespace(timeString), " ");
    if (pieces.size() < 2)
        return std::nullopt;
    const auto date = split(pieces[0], "-");
    const auto time = split(pieces[1], ":");
    if (date.size() < 3 || time.size() < 3)
        return std::nullopt;

    const Fields f = {readField(date[0], 1, 9999), readField(date[1], 1, 12), readField(date[2], 1, 31),
                      readField(time[0], 0, 23),   readField(time[1], 0, 59), readField(time[2], 0, 60)};
    // The ranges above let day 31 through for every month, so ok() is still needed to turn down 31
    // April.
    if (std::min({f.year, f.month, f.day, f.hour, f.minute, f.second}) < 0 || !(year(f.year) / f.month / f.day).ok())
        return std::nullopt;
    return toTime(f);
}

void ServerTimer::setTime(std::string_view timeString)
{
    // Parsing comes first, so a bad text neither stops a running beat nor changes the date.
    const auto time = formatTimeString(timeString);
    if (!time)
        return;
    m_beat.stop();
    m_date = *time;
    m_beat.start(this, {this, &ServerTimer::_onBeat});
}

std::string ServerTimer::getStandardTimeString() const
{
    const Fields f = toFields(m_date);
    return concat(f.year, "-", twoDigits(f.month), "-", twoDigits(f.day), " ", getStandardHMSString());
}

std::string ServerTimer::getStandardHMSString() const
{
    const Fields f = toFields(m_date);
    return concat(twoDigits(f.hour), ":", twoDigits(f.minute), ":", twoDigits(f.second));
}

bool ServerTimer::isInRange(double st, double et) const
{
    const Fields f = toFields(m_date);
    // Year 2030, month 4, day 7, hour 9 becomes 2030040709; minutes are dropped, so the bounds act
    // on whole hours.
    const double now = f.year * 1e6 + f.month * 1e4 + f.day * 1e2 + f.hour;
    return now >= (st == -1 ? DefaultRangeStart : st) && now < (et == -1 ? DefaultRangeEnd : et);
}

void ServerTimer::_onBeat()
{
    m_date += seconds(1);
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace quarn
