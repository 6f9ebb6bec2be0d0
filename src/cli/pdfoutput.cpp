#include "pdfoutput.h"

#include "report.h"

#include <QGuiApplication>

#include <clocale>
#include <ctime>

namespace marivo::cli {

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int WritePdfAfter(int status, const std::string& path,
                  const std::function<bool(const QString& path, QString* error)>& write) {
    if (status != 0 || path.empty())
        return status;
    // Fonts and painting need a GUI application, which needs no display offscreen. Qt sets
    // the C library's locale from the environment; what is printed keeps the one it had.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "marivo-calc";
    static char* argv[] = {name, nullptr};
    // Without a session, Qt says it made up a runtime directory: nothing the user needs.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("QStandardPaths:")))
                previous(type, context, message);
        });
    QGuiApplication app(argc, argv);
    std::setlocale(LC_ALL, locale.c_str());
    QString error;
    if (!write(QString::fromStdString(path), &error)) {
        WriteText(stderr, "marivo-calc: cannot write " + path + ": " + error.toStdString() + "\n");
        return 4;
    }
    return 0;
}

} // namespace marivo::cli
