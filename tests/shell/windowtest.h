#pragma once

#include "app/program.h"
#include "shell/marivoapplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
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

// Starts the program's seven windows, under the regional settings' decimal separator `sep`,
// and records error boxes instead of showing them.
class ProgramFixture {
public:
    explicit ProgramFixture(DecimalSeparator sep = U',') {
        auto* app = MarivoApplication::instance();
        app->setDecimalSeparator(sep);
        app->setUnitSystem(UnitSystem::Metric);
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

// The line edit the user types into: the field itself or an editable box's own.
inline QLineEdit* TypingTarget(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// Whether the user's keys reach `edit`: it has the focus itself or through its box.
inline bool HasKeyboardFocus(QLineEdit* edit) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == edit || focus == edit->focusProxy() || focus->focusProxy() == edit);
}

// The user can only type into the active window: brings the control's window up first.
[[nodiscard]] inline bool ClickInto(QLineEdit* edit) {
    QWidget* window = edit->window();
    if (!window->isActiveWindow()) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    return HasKeyboardFocus(edit);
}

// Clicks into an entry field or an editable box, selects what it holds and types `text` into
// the control that then has the focus, as a person does. False when the click gave the field
// no focus.
[[nodiscard]] inline bool TypeInto(QWidget* control, const QString& text) {
    QLineEdit* edit = TypingTarget(control);
    if (!edit)
        qFatal("%s is no entry field", qPrintable(control->objectName()));
    if (!ClickInto(edit))
        return false;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(focus, Qt::Key_Delete);
    else
        QTest::keyClicks(focus, text);
    return edit->text() == text;
}

// A mouse click on a button, or on the indicator of a check box or radio button (their
// widgets are wider than what answers a click).
inline void Press(QAbstractButton* button) {
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        at.setX(button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) / 2 + 1);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Ticks or clears a check box with the mouse.
inline void Tick(QAbstractButton* box, bool on) {
    if (box->isChecked() != on)
        Press(box);
}

// Picks the list item `index` of a box with the arrow keys from the item it shows.
[[nodiscard]] inline bool PickWithKeys(QComboBox* box, int index) {
    if (!ClickInto(box->lineEdit()))
        return false;
    for (int guard = 0; box->currentIndex() != index && guard <= box->count(); ++guard)
        QTest::keyClick(QApplication::focusWidget(),
                        box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == index;
}

inline QString TextOf(QWidget* root, const char* name) {
    if (auto* edit = root->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    return QString();
}

} // namespace marivo::ui::test
