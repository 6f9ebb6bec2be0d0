#pragma once

#include "common/calendardate.h"

#include <QString>

#include <functional>
#include <string>

namespace marivo::cli {

// Today's date on this machine, for what is printed.
CalendarDate Today();

// After a command printed its result with `status`: where that is 0 and `path` is given,
// writes the PDF with `write` under Qt's offscreen platform (no display needed). Returns the
// status: 4 with a message on stderr where the file could not be written.
int WritePdfAfter(int status, const std::string& path,
                  const std::function<bool(const QString& path, QString* error)>& write);

} // namespace marivo::cli
