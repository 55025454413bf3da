#include "Database/tables/Columns.h"

#include <unordered_map>

// ParseDate goes through mktime, which takes a lock and consults the time zone on every call, while a
// journal holds few distinct days: remember the days already read (the time of day is ignored).
void ReadColumn(std::int64_t& field, const std::u16string& value) {
    static std::unordered_map<std::u16string, std::int64_t> days;
    constexpr std::size_t kDayLength = 10;
    constexpr std::size_t kMaxRemembered = 1 << 16;
    std::u16string day = value.substr(0, kDayLength);
    if (const auto known = days.find(day); known != days.end()) {
        field = known->second;
        return;
    }
    field = ParseDate(value);
    if (days.size() < kMaxRemembered)
        days.emplace(std::move(day), field);
}
