#include "args.h"

#include <QLocale>

namespace marivo::cli {

// Qt reads LC_ALL, LC_NUMERIC and LANG in that order and knows every locale's separator
// without the C library's locales being installed: the same answer the program gets.
DecimalSeparator SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    const auto ucs4 = point.toUcs4();
    return ucs4.isEmpty() ? U'.' : static_cast<DecimalSeparator>(ucs4.front());
}

} // namespace marivo::cli
