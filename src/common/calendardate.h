#pragma once

#include <cstdio>
#include <string>

#include "outcome.h"

namespace marivo {

// A calendar date, for what is printed: the cylinder label and the fill sheet.
struct CalendarDate {
    int year;
    int month;
    int day;
};

// "16.12.2026" in German, "2026-12-16" (ISO 8601) in English.
inline std::string DateText(const CalendarDate& date, Twin twin) {
    char text[40];
    if (twin == Twin::German)
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace marivo
