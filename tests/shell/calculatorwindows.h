/*
 * Turns a calculator and a language into the window to test: Of() picks the form out of the
 * running program, and Open() uses it to know which window must become active after the key press.
 * The windows stay the program's; callers get plain pointers. Text() and PixelsOf() then work on
 * any widget, whether or not Open() supplied it.
 */
#pragma once

// The three calculators' windows as a test meets them: opened from the main window with their
// shortcuts, read back, and looked at.
#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include <functional>

namespace marivo::ui::test {

enum class Calc { GasChoice, FillPlan, Correction };

struct Window {
    FormWindow* form;
    QPushButton* calculate;
    QStringList results; // result fields
};

// The cast to the common base gives both arms of each conditional one type, so German and English
// share the rest of the case.
inline Window Of(ProgramFixture& f, Calc calc, Twin twin) {
    const bool de = twin == Twin::German;
    switch (calc) {
    case Calc::GasChoice: {
        Tgw1Form* w = de ? static_cast<Tgw1Form*>(f.program->gw1_f) : f.program->gw1e_f;
        return {w, w->Berech_Button, {"endO2_Edit", "endN2_Edit", "endHe_Edit"}};
    }
    case Calc::FillPlan: {
        Tfp1Form* w = de ? static_cast<Tfp1Form*>(f.program->fp1_f) : f.program->fp1e_f;
        return {w, w->Button2, {"Edit7", "Edit8", "Edit9", "Edit11", "Edit12", "Edit13", "Edit14"}};
    }
    case Calc::Correction: {
        Tkr1Form* w = de ? static_cast<Tkr1Form*>(f.program->kr1_f) : f.program->kr1e_f;
        return {w, w->Button1, {"Edit5", "Edit6", "Edit7"}};
    }
    }
    qFatal("unknown calculator");
}

// Chooses the language on the main window and opens the calculator with its shortcut, as a
// user does.
inline FormWindow* Open(ProgramFixture& f, Calc calc, Twin twin) {
    Thf1_f* main = f.program->hf1_f;
    // A null result, here or below, means a window did not become active, so callers must check it
    // before use.
    if (!ProgramFixture::Activate(main))
        return nullptr;
    // The language goes first because the shortcut is the same for both twins.
    Press(twin == Twin::German ? main->RadioButton1 : main->RadioButton2);
    const Qt::Key key = calc == Calc::GasChoice  ? Qt::Key_G
                        : calc == Calc::FillPlan ? Qt::Key_M
                                                 : Qt::Key_K;
    QTest::keyClick(main, key, Qt::ControlModifier);
    FormWindow* w = Of(f, calc, twin).form;
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    ProgramFixture::Settle();
    return w;
}

inline QString Text(QWidget* w, const QString& name) {
    QWidget* control = w->findChild<QWidget*>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // A missing child and an unsupported type both end here, since qobject_cast passes null
    // through.
    qFatal("no control %s", qPrintable(name));
}

// Pixels of exactly `color` in what the widget draws.
inline int PixelsOf(QWidget* widget, const QColor& color) {
    // RGB32 makes each pixel opaque, so a translucent `color` never matches. The count is in
    // device pixels: at a ratio of 2, a 10 x 10 widget has 400.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == color;
    return count;
}

using Texts = QMap<QString, QString>;

inline void AddTwins(const char* name, std::function<void(const QByteArray&, Twin)> row) {
    row(QByteArray(name) + ", German", Twin::German);
    row(QByteArray(name) + ", English", Twin::English);
}

} // namespace marivo::ui::test

// Lets test data columns hold these enums; the macro must stand outside the namespaces.
Q_DECLARE_METATYPE(marivo::Twin)
Q_DECLARE_METATYPE(marivo::ui::test::Calc)
