// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Date.h"

#include "Database/Request.h"
#include "core/Text.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Puts the process in a time zone for one scope and back in the one it had.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};

std::u16string TwoDigits(int value) {
    return (value < 10 ? u"0" : u"") + text::FromInt(value);
}

std::u16string DayText(int day, int month, int year) {
    return TwoDigits(day) + u"." + TwoDigits(month) + u"." + text::FromInt(year);
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

} // namespace

// A date read from the file, shown and written back is the same day at midnight, whatever the zone's
// daylight saving: positive (Berlin, New York), negative in winter (Dublin), half an hour (Lord Howe),
// or a gap that swallows midnight (São Paulo in 2018, where the day starts at 01:00).
TEST(Dates, ReadShownAndWrittenBackKeepTheirDayInEveryZone) {
    const struct {
        const char* zone;
        int firstYear;
        int lastYear;
        bool midnightExists;
    } zones[] = {
        {"UTC", 2022, 2024, true},
        {"Europe/Berlin", 2022, 2024, true},
        {"Europe/Dublin", 2022, 2024, true},
        {"America/New_York", 2022, 2024, true},
        {"Australia/Lord_Howe", 2022, 2024, true},
        {"America/Sao_Paulo", 2018, 2018, false},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / z.zone))
            << "the time-zone data (package tzdata) is missing";
        const ScopedTimeZone zone(z.zone);
        for (int year = z.firstYear; year <= z.lastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= DaysIn(month, year); ++day) {
                    const std::u16string shown = DayText(day, month, year);
                    const std::int64_t read = ParseDate(shown + u" 00:00:00");
                    CRequest request;
                    request.SetText(u"?");
                    request.BindDate(0, read);
                    const std::u16string written = request.Render();

                    ASSERT_EQ(FormatDate(read), shown);
                    ASSERT_EQ(written.substr(1, 10), shown) << text::ToUtf8(written);
                    if (z.midnightExists) {
                        ASSERT_EQ(written.substr(11), u" 00:00:00'") << text::ToUtf8(written);
                    }
                    ASSERT_EQ(ParseDate(written.substr(1)), read) << text::ToUtf8(written);
                }
            }
        }
    }
}
