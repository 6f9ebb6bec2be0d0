// What every window does for the person in front of it: typed numbers kept as typed, colours
// on screen, no control out of reach, the focus back in a field that was no number, Enter
// calculating, and results readable in full.
#include "shell/calculatorwindows.h"

#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

class FormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void typedNumbersStayAsTyped_data();
    void typedNumbersStayAsTyped();
    void everyBoxKeepsAPrefixOfItsItems_data();
    void everyBoxKeepsAPrefixOfItsItems();
    void colouredTextsAreDrawnInTheirColour_data();
    void colouredTextsAreDrawnInTheirColour();
    void restoredWindowsKeepEveryControl_data();
    void restoredWindowsKeepEveryControl();
    void focusReturnsToTheFieldThatWasNoNumber_data();
    void focusReturnsToTheFieldThatWasNoNumber();
    void enterInAFieldCalculates_data();
    void enterInAFieldCalculates();
    void resultFieldsShowTheirWholeText_data();
    void resultFieldsShowTheirWholeText();
    void resultsOutOfDateAreMarked_data();
    void resultsOutOfDateAreMarked();
    void enterOnAListItemKeepsResultsCurrent_data();
    void enterOnAListItemKeepsResultsCurrent();
};

void FormWindowTest::typedNumbersStayAsTyped_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<Texts>("expected");
    // Each typed text is the start of a list item the box would otherwise complete it to.
    AddTwins("residual pressure 8", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{{"ComboBox4", "8"}}
                            << Texts{{"ComboBox4", "8"}, {"Edit7", "56,7"}}; // "80" gives 128,5
    });
    AddTwins("max. pO2 1", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << Texts{{"pO2max_CB", "1"}}
                            << Texts{{"pO2max_CB", "1"}, {"endO2_Edit", "16,7"}};
    });
    AddTwins("min. pO2 0", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << Texts{{"pO2min_CB", "0"}}
                            << Texts{{"pO2min_CB", "0"}};
    });
}

void FormWindowTest::typedNumbersStayAsTyped() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(Texts, typed);
    QFETCH(Texts, expected);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    for (auto it = typed.begin(); it != typed.end(); ++it)
        QVERIFY(TypeInto(w->findChild<QWidget*>(it.key()), it.value()));
    Press(Of(f, calc, twin).calculate);
    QVERIFY(f.boxes.isEmpty());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(Text(w, it.key()), it.value());
}

void FormWindowTest::everyBoxKeepsAPrefixOfItsItems_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    for (Calc calc : {Calc::GasChoice, Calc::FillPlan})
        AddTwins(
            calc == Calc::GasChoice ? "gas choice" : "fill plan",
            [calc](const QByteArray& name, Twin twin) { QTest::newRow(name) << calc << twin; });
}

void FormWindowTest::everyBoxKeepsAPrefixOfItsItems() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    const QList<QComboBox*> boxes = w->findChildren<QComboBox*>();
    QVERIFY(!boxes.isEmpty());
    for (QComboBox* box : boxes) {
        QVERIFY(box->isEditable());
        for (int i = 0; i < box->count(); ++i) {
            const QString prefix = box->itemText(i).left(1);
            QVERIFY(TypeInto(box, prefix));
            QCOMPARE(box->currentText(), prefix);
            QVERIFY(!box->lineEdit()->hasSelectedText());
        }
    }
}

void FormWindowTest::colouredTextsAreDrawnInTheirColour_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    const struct {
        Calc calc;
        const char* label;
        QColor color;
        const char* what;
    } rows[] = {
        {Calc::GasChoice, "Untertitel", navy, "gas choice title"},
        {Calc::GasChoice, "Label11", maroon, "gas choice result heading"},
        {Calc::FillPlan, "label1", navy, "fill plan title"},
        {Calc::FillPlan, "Label31", maroon, "fill plan result heading"},
        {Calc::FillPlan, "Label32", maroon, "fill plan second heading"},
        {Calc::FillPlan, "Label33", QColor(Qt::red), "fill plan composition message"},
        {Calc::Correction, "Label1", navy, "correction title"},
        {Calc::Correction, "Label10", maroon, "correction result heading"},
    };
    for (const auto& r : rows)
        AddTwins(r.what, [&r](const QByteArray& name, Twin twin) {
            QTest::newRow(name) << r.calc << twin << QString::fromLatin1(r.label) << r.color;
        });
}

void FormWindowTest::colouredTextsAreDrawnInTheirColour() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    if (label == "Label33") { // shown after a target that does not add up
        QVERIFY(TypeInto(w->findChild<QWidget*>("Edit3"), "1"));
        Press(Of(f, calc, twin).calculate);
    }
    auto* l = w->findChild<QLabel*>(label);
    QVERIFY(l && !l->text().isEmpty() && l->isVisible());
    // Glyph strokes of these sizes have many pixels of the exact colour, and none is black.
    QVERIFY2(PixelsOf(l, color) >= 20, qPrintable(QString::number(PixelsOf(l, color))));
    QCOMPARE(PixelsOf(l, Qt::black), 0);
}

void FormWindowTest::restoredWindowsKeepEveryControl_data() {
    QTest::addColumn<int>("window"); // 0 main window, then the six calculators
    QTest::newRow("main window") << 0;
    const char* names[] = {"gas choice", "fill plan", "mix correction"};
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 2; ++t)
            QTest::newRow(QByteArray(names[c]) + (t ? ", English" : ", German")) << 1 + c * 2 + t;
}

void FormWindowTest::restoredWindowsKeepEveryControl() {
    QFETCH(int, window);
    ProgramFixture f;
    QWidget* w = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(w));
    if (window > 0) {
        const Calc calc = Calc((window - 1) / 2);
        const Twin twin = (window - 1) % 2 ? Twin::English : Twin::German;
        w = Open(f, calc, twin);
        QVERIFY(w);
        Press(Of(f, calc, twin).calculate); // results and report lines at their full size
    }
    w->setWindowState(Qt::WindowNoState);
    w->resize(320, 200);
    QCoreApplication::processEvents();
    QWidget* area = window == 0 ? static_cast<Thf1_f*>(w)->centralWidget() : w;
    for (QWidget* control : area->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(area) || control->parentWidget()->inherits("QComboBox"))
            continue;
        const QRect at(control->mapTo(area, QPoint(0, 0)), control->size());
        QVERIFY2(area->rect().contains(at),
                 qPrintable(control->objectName() + " lies outside the window"));
    }
}

void FormWindowTest::focusReturnsToTheFieldThatWasNoNumber_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("field"); // empty: the fault comes from no single field
    AddTwins("fill plan, residual pressure", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{{"ComboBox4", "8 bar"}}
                            << "ComboBox4";
    });
    AddTwins("fill plan, first of two in reading order", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{{"Edit10", "x"}, {"Edit1", "y"}}
                            << "Edit10";
    });
    AddTwins("gas choice, bottom time", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << Texts{{"GZ_Edit", "30 min"}} << "GZ_Edit";
    });
    AddTwins("mix correction, measured O2", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::Correction << twin << Texts{{"Edit3", "x"}} << "Edit3";
    });
    AddTwins(
        "fill plan, pure oxygen nitrox: invalid operation", [](const QByteArray& name, Twin twin) {
            QTest::newRow(name) << Calc::FillPlan << twin << Texts{{"Edit10", "100"}} << QString();
        });
}

void FormWindowTest::focusReturnsToTheFieldThatWasNoNumber() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(Texts, typed);
    QFETCH(QString, field);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    for (auto it = typed.begin(); it != typed.end(); ++it)
        QVERIFY(TypeInto(w->findChild<QWidget*>(it.key()), it.value()));
    QPushButton* calculate = Of(f, calc, twin).calculate;
    Press(calculate);
    QCOMPARE(f.boxes.size(), 1);
    if (field.isEmpty()) {
        QCOMPARE(FocusName(), calculate->objectName());
        return;
    }
    QCOMPARE(FocusName(), field);
    QLineEdit* edit = TypingTarget(w->findChild<QWidget*>(field));
    QCOMPARE(edit->selectedText(), typed[field]);
    // The user retypes at once: the new text replaces the old.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(edit->text(), QStringLiteral("7"));
}

void FormWindowTest::enterInAFieldCalculates_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    AddTwins("fill plan, Enter in an edit field", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << "Edit1" << int(Qt::Key_Return) << "Edit7"
                            << "49,7";
    });
    AddTwins("fill plan, keypad Enter in a box", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << "ComboBox1" << int(Qt::Key_Enter)
                            << "Edit7"
                            << "49,7";
    });
    AddTwins("gas choice, Enter in a box", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << "Cns_maxCB" << int(Qt::Key_Return)
                            << "endO2_Edit"
                            << "26,5";
    });
    AddTwins("mix correction, keypad Enter", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::Correction << twin << "Edit4" << int(Qt::Key_Enter) << "Edit5"
                            << (twin == Twin::German ? "36,5" : "35,9");
    });
}

void FormWindowTest::enterInAFieldCalculates() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    QWidget* control = w->findChild<QWidget*>(field);
    QVERIFY(ClickInto(TypingTarget(control)));
    QCOMPARE(Text(w, result), QString());
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
    QCOMPARE(Text(w, result), expected);
    QCOMPARE(FocusName(), field); // the user stays where they were typing
    QVERIFY(f.boxes.isEmpty());
}

void FormWindowTest::resultFieldsShowTheirWholeText_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    AddTwins("fill plan, exponent form", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{{"ComboBox1", "150000000"}}
                            << "Edit8"
                            << "150000000,0";
    });
    AddTwins("mix correction, large fill pressure", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::Correction << twin << Texts{{"Edit2", "12345678"}} << "Edit6"
                            << (twin == Twin::German ? "10101009,1" : "10141092,5");
    });
}

void FormWindowTest::resultFieldsShowTheirWholeText() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(Texts, typed);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    const Window window = Of(f, calc, twin);

    // "100,0" fits every result field with room to spare beside the two pixels QLineEdit
    // keeps clear on either side of its text.
    for (const QString& name : window.results) {
        auto* edit = w->findChild<QLineEdit*>(name);
        const int room = edit->contentsRect().width() - 4 -
                         edit->fontMetrics().horizontalAdvance(QStringLiteral("100,0"));
        QVERIFY2(room >= 4, qPrintable(name + ": " + QString::number(room) + " px to spare"));
    }
    Press(window.calculate);
    for (const QString& name : window.results) // a short result needs no tooltip
        QCOMPARE(w->findChild<QLineEdit*>(name)->toolTip(), QString());

    for (auto it = typed.begin(); it != typed.end(); ++it)
        QVERIFY(TypeInto(w->findChild<QWidget*>(it.key()), it.value()));
    Press(window.calculate);
    auto* edit = w->findChild<QLineEdit*>(field);
    QCOMPARE(edit->text(), expected);
    QVERIFY(edit->fontMetrics().horizontalAdvance(expected) > edit->contentsRect().width());
    QCOMPARE(edit->toolTip(), expected);
}

void FormWindowTest::resultsOutOfDateAreMarked_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("input");     // typed into after a Calculate
    QTest::addColumn<QString>("result");    // a result field that is drawn
    QTest::addColumn<QString>("notNumber"); // an input that makes Calculate fail
    AddTwins("fill plan", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << "ComboBox1"
                            << "Edit8"
                            << "Edit4";
    });
    AddTwins("gas choice", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << "T_max_edit"
                            << "endO2_Edit"
                            << "GZ_Edit";
    });
    AddTwins("mix correction", [](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::Correction << twin << "Edit3"
                            << "Edit6"
                            << "Edit2";
    });
}

void FormWindowTest::resultsOutOfDateAreMarked() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, notNumber);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    QPushButton* calculate = Of(f, calc, twin).calculate;
    auto* field = w->findChild<QLineEdit*>(result);
    const QString note = twin == Twin::German ? "veraltet" : "out of date";
    const auto fresh = [&] {
        return !w->resultsStale() && PixelsOf(field, Qt::black) > 0 &&
               !field->accessibleDescription().contains(note);
    };
    const auto stale = [&] {
        return w->resultsStale() && PixelsOf(field, Qt::black) == 0 &&
               field->accessibleDescription().contains(note);
    };
    QVERIFY(!w->resultsStale()); // a new window: nothing to be out of date
    QVERIFY(TypeInto(w->findChild<QWidget*>(input), Text(w, input)));
    QVERIFY(!w->resultsStale());

    Press(calculate);
    const QString shown = field->text();
    QVERIFY(fresh());

    // Editing an input: the results stay, drawn as out of date while the input differs from
    // what the last Calculate read, and current again once it holds that text again.
    const QString typed = Text(w, input);
    QVERIFY(TypeInto(w->findChild<QWidget*>(input), typed + "1"));
    QVERIFY(stale());
    QCOMPARE(field->text(), shown);
    QVERIFY(TypeInto(w->findChild<QWidget*>(input), typed));
    QVERIFY(fresh());
    QVERIFY(TypeInto(w->findChild<QWidget*>(input), typed + "1"));
    QVERIFY(stale());
    QVERIFY(TypeInto(w->findChild<QWidget*>(input), typed));
    Press(calculate);
    QVERIFY(fresh());
    QCOMPARE(field->text(), shown);

    // A Calculate that ends in the error box leaves the last results out of date.
    const QString kept = Text(w, notNumber);
    QVERIFY(TypeInto(w->findChild<QWidget*>(notNumber), "x"));
    Press(calculate);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(stale());
    QCOMPARE(field->text(), shown);
    QVERIFY(TypeInto(w->findChild<QWidget*>(notNumber), kept));
    Press(calculate);
    QVERIFY(fresh());

    if (calc == Calc::FillPlan) { // a composition message stands instead of a plan
        QVERIFY(TypeInto(w->findChild<QWidget*>("Edit3"), "1"));
        Press(calculate);
        QVERIFY(!Text(w, "Label33").isEmpty());
        QVERIFY(stale());
        QVERIFY(TypeInto(w->findChild<QWidget*>("Edit3"), "0"));
        Press(calculate);
        QVERIFY(fresh());
    }
}

void FormWindowTest::enterOnAListItemKeepsResultsCurrent_data() {
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<Texts>("before"); // typed first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // one of the box's list items
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("drawn"); // results that must show in their own colour
    const QStringList plan{"Edit7", "Edit8", "Edit9", "Edit12", "Edit13", "Edit14"};
    const QStringList mix{"endO2_Edit", "endN2_Edit", "endHe_Edit", "Dichte_L"};
    AddTwins("fill pressure 230", [&](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{} << "ComboBox1"
                            << "230" << int(Qt::Key_Return) << plan;
    });
    AddTwins("volume 12, keypad Enter", [&](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::FillPlan << twin << Texts{} << "ComboBox3"
                            << "12" << int(Qt::Key_Enter) << plan;
    });
    AddTwins("residual pressure 100 above an 80 % target, with its warning",
             [&](const QByteArray& name, Twin twin) {
                 QTest::newRow(name)
                     << Calc::FillPlan << twin << Texts{{"Edit1", "80"}, {"Edit2", "20"}}
                     << "ComboBox4"
                     << "100" << int(Qt::Key_Return) << plan + QStringList{"WarnungL"};
             });
    AddTwins("max. N2 depth 45", [&](const QByteArray& name, Twin twin) {
        QTest::newRow(name) << Calc::GasChoice << twin << Texts{} << "maxN2Tiefe_CB"
                            << "45" << int(Qt::Key_Return) << mix;
    });
    QTest::newRow("max. pO2 1,4, English")
        << Calc::GasChoice << Twin::English << Texts{} << "pO2max_CB"
        << "1,4" << int(Qt::Key_Return) << mix;
}

// Enter in an editable box whose typed text is one of its items: the box takes the item after
// Enter has calculated, which changes no input. The results are as current as the button's.
void FormWindowTest::enterOnAListItemKeepsResultsCurrent() {
    QFETCH(Calc, calc);
    QFETCH(Twin, twin);
    QFETCH(Texts, before);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, drawn);
    ProgramFixture f;
    FormWindow* w = Open(f, calc, twin);
    QVERIFY(w);
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY(TypeInto(w->findChild<QWidget*>(it.key()), it.value()));
    auto* combo = w->findChild<QComboBox*>(box);
    QVERIFY(combo->findText(typed) >= 0);
    QVERIFY(combo->currentText() != typed);
    QVERIFY(TypeInto(combo, typed));
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
    ProgramFixture::Settle();
    QVERIFY(f.boxes.isEmpty());
    QCOMPARE(combo->currentText(), typed);
    QVERIFY(!w->resultsStale());
    const QColor grey = w->palette().color(QPalette::Disabled, QPalette::Text);
    QMap<QString, QString> shown;
    for (const QString& name : drawn) {
        QWidget* result = w->findChild<QWidget*>(name);
        shown[name] = Text(w, name);
        QVERIFY2(!shown[name].isEmpty(), qPrintable(name));
        // Fields draw their text black, lines in their colour of the moment, never in grey.
        QVERIFY2(qobject_cast<QLineEdit*>(result) ? PixelsOf(result, Qt::black) > 0
                                                  : PixelsOf(result, grey) == 0,
                 qPrintable(name + " is drawn out of date"));
        QVERIFY2(!result->accessibleDescription().contains(twin == Twin::German ? "veraltet"
                                                                                : "out of date"),
                 qPrintable(name));
    }
    // The button gives the same answer.
    Press(Of(f, calc, twin).calculate);
    QVERIFY(!w->resultsStale());
    for (const QString& name : drawn)
        QCOMPARE(Text(w, name), shown[name]);
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    FormWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "formwindow_test.moc"
