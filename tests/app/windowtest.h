#pragma once

#include "app/marivoapplication.h"
#include "app/program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace marivo::ui::test {

// The offscreen platform warns about window operations it does not emulate; those warnings
// say nothing about the program.
inline void QuietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

// Starts the program's seven windows and records error boxes instead of showing them.
class ProgramFixture {
public:
    ProgramFixture() {
        auto* app = MarivoApplication::instance();
        app->setDecimalSeparator(U',');
        app->setFailureReporter([this](const QString& title, const QString& text) {
            boxes.append(title + "|" + text);
        });
        program = std::make_unique<Program>();
        Settle();
    }

    // Lets queued activation handlers run.
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Moves to `window` as the user would and waits for its activation handler.
    static bool Activate(QWidget* window) {
        window->show();
        window->activateWindow();
        const bool active = QTest::qWaitForWindowActive(window);
        Settle();
        return active;
    }

    QStringList boxes;
    std::unique_ptr<Program> program;
};

// The control that has the focus, by its design name (an editable box's line edit speaks for
// its box).
inline QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (auto* box = qobject_cast<QComboBox*>(focus->parentWidget()))
        return box->objectName();
    return focus->objectName();
}

// The focus stops met from the focused control on with Tab, and the same walked back with
// Shift+Tab (in forward order), as many as `stops` has.
inline std::pair<QStringList, QStringList> WalkFocus(qsizetype stops) {
    QStringList forward{FocusName()};
    for (qsizetype i = 1; i < stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << FocusName();
    }
    QStringList backward{FocusName()};
    for (qsizetype i = 1; i < stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
    }
    std::reverse(backward.begin(), backward.end());
    return {forward, backward};
}

inline QString TextOf(QWidget* root, const char* name) {
    if (auto* edit = root->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    return QString();
}

} // namespace marivo::ui::test
