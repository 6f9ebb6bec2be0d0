#include "programmain.h"

#include "program.h"
#include "shell/marivoapplication.h"
#include "thf1form.h"

#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace marivo::ui {

namespace {

// Qt aborts when it finds no display; say what is wrong and what to do instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int ProgramMain(int argc, char** argv, void (*started)()) {
    if (!DisplayAvailable()) {
        std::fputs("marivo: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "start Marivo from a desktop session, or over ssh -X.\n",
                   stderr);
        return 1;
    }
    MarivoApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("marivo"));
    // Lets Wayland compositors and docks match the windows to the installed desktop entry.
    app.setDesktopFileName(QStringLiteral(MARIVO_APP_ID));
    app.setWindowIcon(ApplicationIcon());
    Program program(Program::Calculators::AfterFirstPaint);
    if (started)
        started();
    return app.exec();
}

} // namespace marivo::ui
