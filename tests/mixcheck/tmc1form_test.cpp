#include "shell/savedfiles.h"
#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "mixcheck/tmc1form.h"

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

Tmc1Form* MixCheck(ProgramFixture& f, bool english) {
    if (english)
        return f.program->mc1e_f;
    return f.program->mc1_f;
}

// Chooses the language on the main window and opens a window with its shortcut.
bool OpenWithShortcut(ProgramFixture& f, bool english, Qt::Key key, QWidget* expected) {
    Thf1_f* main = f.program->hf1_f;
    if (!ProgramFixture::Activate(main))
        return false;
    Press(english ? main->RadioButton2 : main->RadioButton1);
    QTest::keyClick(main, key, Qt::ControlModifier);
    if (!QTest::qWaitForWindowActive(expected))
        return false;
    ProgramFixture::Settle();
    return true;
}

QString Field(Tmc1Form* w, const char* name) {
    return TextOf(w, name);
}

// The system of units the user chose, set back to metric however the test ends.
struct UnitsChosen {
    explicit UnitsChosen(UnitSystem units) { MarivoApplication::instance()->setUnitSystem(units); }
    ~UnitsChosen() { MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric); }
};

int PixelsOf(QWidget* widget, const QColor& color) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == color;
    return count;
}

// Answers the print dialog the next button opens as a person prints to a file: picks the last
// entry of its printer list (the PDF file), types the file's name and presses Print.
void PrintToFile(const QString& path, int tries = 250) {
    QTimer::singleShot(20, [path, tries] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* printers =
            dialog ? dialog->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
        auto* file = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        QAbstractButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!printers || !file || !print || !dialog->isActiveWindow()) {
            if (tries > 0)
                PrintToFile(path, tries - 1);
            else
                std::fprintf(stderr, "no print dialog to answer\n");
            return;
        }
        printers->setFocus();
        QTest::keyClick(printers, Qt::Key_End);
        if (!TypeInto(file, path))
            std::fprintf(stderr, "the print dialog's file name takes no typing\n");
        QTest::mouseClick(print, Qt::LeftButton);
    });
}

// A PDF's page as pdfinfo reports it: "283 x 142 pts", its turn, and how many there are.
struct PdfPage {
    double width = 0;
    double height = 0;
    int rotation = -1;
    int pages = 0;
};

PdfPage PageOf(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished();
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    PdfPage page;
    const auto size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")).match(info);
    if (size.hasMatch()) {
        page.width = size.captured(1).toDouble();
        page.height = size.captured(2).toDouble();
    }
    const auto rotation = QRegularExpression(QStringLiteral(R"(Page rot:\s+(\d+))")).match(info);
    if (rotation.hasMatch())
        page.rotation = rotation.captured(1).toInt();
    const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info);
    if (pages.hasMatch())
        page.pages = pages.captured(1).toInt();
    return page;
}

// Each word of a PDF with the top left corner of its box, in points from the page's corner.
struct PdfWord {
    QString text;
    QPointF at;
};

QList<PdfWord> WordsOf(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()}});
    }
    return words;
}

} // namespace

class MixCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void shortcutOpensTheTwin_data();
    void shortcutOpensTheTwin();
    void typedMixIsChecked_data();
    void typedMixIsChecked();
    void densityColour();
    void outOfDateDensityTurnsGrey();
    void temperatureOutsideTheDensityModel();
    void pointSeparatorChecksAsOpened();
    void noLabelForWhatIsNoMix();
    void warningsAndErrors();
    void fromTheFillPlan();
    void fromTheMixCorrection();
    void resultsInsideTheWindow();
    void labelSavedAsPdf();
    void labelPrinted_data();
    void labelPrinted();
    void fillSheetSavedAsPdf();
    void heliairFillSheetIsThePlanShown();
    void imperialUnits();
    void switchingUnitsLeavesResultsOutOfDate();
};

void MixCheckTest::shortcutOpensTheTwin_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << false << QStringLiteral("Mixprüfung");
    QTest::newRow("English") << true << QStringLiteral("Mix check");
}

void MixCheckTest::shortcutOpensTheTwin() {
    QFETCH(bool, english);
    QFETCH(QString, title);
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, english);
    QVERIFY(!w->isVisible());
    QVERIFY(OpenWithShortcut(f, english, Qt::Key_T, w));
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(!MixCheck(f, !english)->isVisible());
    QCOMPARE(f.program->hf1_f->Mixpruefung1->shortcut().toString(), QStringLiteral("Ctrl+T"));
    // The shortcut reaches the window from a calculator too.
    w->close();
    QVERIFY(ProgramFixture::Activate(english ? static_cast<QWidget*>(f.program->gw1e_f)
                                             : f.program->gw1_f));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void MixCheckTest::typedMixIsChecked_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("o2");
    QTest::addColumn<QString>("he");
    QTest::addColumn<int>("pO2minItem");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("minDepth");
    // Trimix 10/70 over 1,013 bar: 0,16 / 0,10 = 1,6 bar, (1,6 - 1,013) x 10 = 5,87 m, up to
    // 5,9; at 0,18 (the list's second item) 1,8 bar, 7,87 m, up to 7,9. MOD 14 bar: 129,8 m.
    QTest::newRow("German") << false << "10"
                            << "70" << 0 << "20,0"
                            << "Trimix 10/70"
                            << "129,8 m"
                            << "5,9 m";
    QTest::newRow("English, min. pO2 picked") << true << "10"
                                              << "70" << 1 << "20,0"
                                              << "Trimix 10/70"
                                              << "129,8 m"
                                              << "7,9 m";
    // EAN32 at 1,4: 33,62 m, down to 33,6.
    QTest::newRow("nitrox") << true << "32"
                            << "0" << 0 << "68,0"
                            << "EAN32"
                            << "33,6 m"
                            << "none, breathable at the surface";
}

void MixCheckTest::typedMixIsChecked() {
    QFETCH(bool, english);
    QFETCH(QString, o2);
    QFETCH(QString, he);
    QFETCH(int, pO2minItem);
    QFETCH(QString, n2);
    QFETCH(QString, name);
    QFETCH(QString, mod);
    QFETCH(QString, minDepth);
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, english);
    QVERIFY(OpenWithShortcut(f, english, Qt::Key_T, w));
    QVERIFY(TypeInto(w->O2_Edit, o2));
    QVERIFY(TypeInto(w->He_Edit, he));
    QCOMPARE(w->N2_Edit->text(), n2); // the rest, while typing
    if (pO2minItem != 0)
        QVERIFY(PickWithKeys(w->pO2min_CB, pO2minItem));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes, QStringList());
    QCOMPARE(Field(w, "Name_Edit"), name);
    QCOMPARE(Field(w, "MOD_Edit"), mod);
    QCOMPARE(Field(w, "MinTiefe_Edit"), minDepth);
    QVERIFY(!w->resultsStale());
    // Enter in a field checks too; an edit marks the results out of date until then.
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("21")));
    QVERIFY(w->resultsStale());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!w->resultsStale());
    QCOMPARE(Field(w, "Name_Edit"), he == "0" ? (english ? "Air" : "Luft") : "Trimix 21/70");
}

void MixCheckTest::densityColour() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, false);
    QVERIFY(OpenWithShortcut(f, false, Qt::Key_T, w));
    QLineEdit* density = w->findChild<QLineEdit*>(QStringLiteral("Dichte_Edit"));
    // Air at 1,4 bar: 56,6 m, far above 6,2 g/l in 4 °C water: red.
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("21")));
    Press(w->Pruefen_Button);
    QVERIFY2(density->text().contains(QStringLiteral("über dem Maximum von 6,2 g/l")),
             qPrintable(density->text()));
    QVERIFY(PixelsOf(density, Qt::red) > 20);
    // EAN50 at 1,6 over 1,013 bar (21,87 m, shown 21,8): below the recommended limit, no
    // colour.
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("50")));
    QVERIFY(TypeInto(w->pO2max_CB, QStringLiteral("1,6")));
    Press(w->Pruefen_Button);
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("MOD_Edit"))->text(),
             QStringLiteral("21,8 m"));
    QCOMPARE(PixelsOf(density, Qt::red), 0);
    QCOMPARE(PixelsOf(density, QColor(190, 110, 0)), 0);
}

// After an edit every result is drawn grey until the next check, the density's amber or red
// included; the check brings its colour back.
void MixCheckTest::outOfDateDensityTurnsGrey() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QLineEdit* density = w->findChild<QLineEdit*>(QStringLiteral("Dichte_Edit"));
    QLineEdit* mod = w->findChild<QLineEdit*>(QStringLiteral("MOD_Edit"));
    // Air at 1,4 bar: red; EAN32 (the defaults): amber.
    for (const auto& [o2, colour] : {std::pair{QStringLiteral("21"), QColor(Qt::red)},
                                     std::pair{QStringLiteral("32"), QColor(190, 110, 0)}}) {
        QVERIFY(TypeInto(w->O2_Edit, o2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w->resultsStale());
        QVERIFY2(PixelsOf(density, colour) > 20, qPrintable(o2));
        const QColor black = mod->palette().color(QPalette::Text);
        QVERIFY(PixelsOf(mod, black) > 20);
        // An edit: the MOD and the density alike in the grey of an out-of-date result.
        QVERIFY(TypeInto(w->He_Edit, QStringLiteral("1")));
        QVERIFY(w->resultsStale());
        const QColor grey = mod->palette().color(QPalette::Text);
        QVERIFY(grey != black);
        QCOMPARE(density->palette().color(QPalette::Text), grey);
        QCOMPARE(PixelsOf(density, colour), 0);
        QVERIFY2(PixelsOf(density, grey) > 20, qPrintable(o2));
        QVERIFY(TypeInto(w->He_Edit, QStringLiteral("0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(PixelsOf(density, colour) > 20, qPrintable(o2));
    }
    QCOMPARE(f.boxes, QStringList());
}

// A temperature outside the density engine gives no error box: the depths stand and the
// density fields say why they have no figure, in the window's language.
void MixCheckTest::temperatureOutsideTheDensityModel() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QVERIFY(TypeInto(w->Gastemp_Edit, QStringLiteral("80")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("33,6 m"));
    QCOMPARE(Field(w, "END_Edit"), QStringLiteral("33,6 m"));
    for (const char* field : {"Dichte_Edit", "Dichte52_Edit", "Dichte62_Edit"})
        QCOMPARE(Field(w, field), QStringLiteral("gas temperature outside -20 to 60 °C"));
    QCOMPARE(w->WarnungL->text(), QString());
    // A temperature that is no number still is an error naming its field.
    QVERIFY(TypeInto(w->Gastemp_Edit, QStringLiteral("8O")));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(HasKeyboardFocus(w->Gastemp_Edit));
}

// Under a decimal point the window opens with "1.4", "0.16" and "1.013", and its lists offer
// "1.000 / 1.013 / 0.975": checked as it opens, and with a list item picked, it answers.
void MixCheckTest::pointSeparatorChecksAsOpened() {
    ProgramFixture f(U'.');
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QCOMPARE(w->pO2max_CB->currentText(), QStringLiteral("1.4"));
    QCOMPARE(w->pO2min_CB->currentText(), QStringLiteral("0.16"));
    QCOMPARE(w->p_baro_CB->currentText(), QStringLiteral("1.013"));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes, QStringList());
    QCOMPARE(Field(w, "N2_Edit"), QStringLiteral("68.0"));
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("33.6 m"));
    QCOMPARE(Field(w, "Dichte52_Edit"), QStringLiteral("30.6 m"));
    // The air pressure list's items: 0.975 bar gives exactly 34.0 m, 1.000 bar 33,75 m, down
    // to 33.7.
    QCOMPARE(w->p_baro_CB->itemText(0), QStringLiteral("1.000"));
    for (const auto& [item, mod] :
         {std::pair{2, QStringLiteral("34.0 m")}, std::pair{0, QStringLiteral("33.7 m")}}) {
        QVERIFY(PickWithKeys(w->p_baro_CB, item));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.boxes, QStringList());
        QCOMPARE(Field(w, "MOD_Edit"), mod);
    }
    // The captions with a figure take the point too.
    const QLabel* caption = w->ResultCaptions[8];
    QCOMPARE(caption->text(), QStringLiteral("density at most 5.2 g/l: down to"));
    QCOMPARE(w->ResultCaptions[9]->text(), QStringLiteral("density at most 6.2 g/l: down to"));
    QCOMPARE(w->Results[9]->accessibleName(), QStringLiteral("density at most 6.2 g/l: down to"));
}

// No label for a mix that is none: after the check the print and PDF buttons are not offered
// and say why; typing a share offers them again, and they check first.
void MixCheckTest::noLabelForWhatIsNoMix() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("60")));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("50")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QString why =
        QStringLiteral("No label: O2, He and the rest N2 must each lie within 0 to 100 %.");
    for (QPushButton* button : {w->Drucken_Button, w->PDF_Button}) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), why);
        QCOMPARE(button->accessibleDescription(), why);
    }
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("40")));
    QVERIFY(w->PDF_Button->isEnabled());
    QCOMPARE(w->PDF_Button->toolTip(), QString());

    // Typed into a mix without oxygen and pressed at once: the check refuses it, and no save
    // dialog opens.
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("0")));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("100")));
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    bool dialog = false;
    QTimer::singleShot(300, [&dialog] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog = true;
            modal->close();
        }
    });
    Press(w->PDF_Button);
    QTest::qWait(400);
    QVERIFY(!dialog);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("–"));
    QVERIFY(!w->PDF_Button->isEnabled());
    QCOMPARE(w->PDF_Button->toolTip(),
             QStringLiteral("No label: a mix without oxygen cannot be breathed."));
    QCOMPARE(f.boxes, QStringList());
}

void MixCheckTest::warningsAndErrors() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("0")));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("100")));
    Press(w->Pruefen_Button);
    QCOMPARE(w->WarnungL->text(),
             QStringLiteral("A mix without oxygen cannot be breathed: no limits computed."));
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("–"));
    QVERIFY(PixelsOf(w->WarnungL, Qt::red) > 20);

    // A text that is no number: the error box, then the field to retype it.
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("7O")));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(HasKeyboardFocus(w->He_Edit));
    QVERIFY(w->resultsStale());
    // An air pressure no dive site has: the results stand beside the warning.
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("0")));
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("32")));
    QVERIFY(TypeInto(w->p_baro_CB, QStringLiteral("-1")));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(
        w->WarnungL->text(),
        QStringLiteral("Air pressure -1 bar lies outside 0,44 to 1,1 bar, the surface pressures "
                       "from the highest mountain lake (6400 m) to a record high at the "
                       "Dead Sea."));
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("53,7 m"));
}

void MixCheckTest::fromTheFillPlan() {
    ProgramFixture f;
    Tfp1Form* plan = f.program->fp1_f;
    QVERIFY(OpenWithShortcut(f, false, Qt::Key_M, plan));
    QVERIFY(!plan->Mix_Button->isVisible()); // nothing to check before a plan
    QVERIFY(TypeInto(plan->Edit1, QStringLiteral("18")));
    QVERIFY(TypeInto(plan->Edit2, QStringLiteral("37")));
    QVERIFY(TypeInto(plan->Edit3, QStringLiteral("45")));
    Press(plan->Button2);
    QVERIFY(plan->Mix_Button->isVisible());
    Press(plan->Mix_Button);
    Tmc1Form* w = f.program->mc1_f;
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->O2_Edit->text(), QStringLiteral("18"));
    QCOMPARE(w->He_Edit->text(), QStringLiteral("45"));
    QCOMPARE(w->Fuelldruck_Edit->text(), QStringLiteral("200"));
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("Trimix 18/45"));
    QCOMPARE(f.boxes, QStringList());

    // A target that does not add up gives no plan, and no button.
    QVERIFY(ProgramFixture::Activate(plan));
    QVERIFY(TypeInto(plan->Edit3, QStringLiteral("50")));
    Press(plan->Button2);
    QVERIFY(!plan->Mix_Button->isVisible());
}

void MixCheckTest::fromTheMixCorrection() {
    ProgramFixture f;
    Tkr1Form* correction = f.program->kr1e_f;
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_K, correction));
    Press(correction->Gewuenscht_Button); // desired 30 %, a nitrox
    Tmc1Form* w = f.program->mc1e_f;
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("EAN30"));
    QCOMPARE(w->Fuelldruck_Edit->text(), QStringLiteral("200"));
    QVERIFY(ProgramFixture::Activate(correction));
    Press(correction->Gemessen_Button); // measured 32 %
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("EAN32"));
    // In the TRIMIX mode with the helium not analysed, the mix check keeps its own.
    QVERIFY(ProgramFixture::Activate(correction));
    Press(correction->RadioButton2);
    QVERIFY(ProgramFixture::Activate(w));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("45")));
    QVERIFY(ProgramFixture::Activate(correction));
    Press(correction->Gemessen_Button);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("Trimix 32/45"));
    QCOMPARE(f.boxes, QStringList());
}

// Every result text, the longest included, is drawn whole inside its field, and the fields
// inside the window.
void MixCheckTest::resultsInsideTheWindow() {
    // A density above its limit; the density without a figure at a temperature outside the
    // model; the depths cut short by a MOD beyond any dive.
    const QStringList entries[] = {
        {"21", "1,6", "4"}, {"32", "1,4", "-20,5"}, {"0,32", "1,6", "4"}};
    for (const QStringList& entry : entries)
        for (const auto& [english, units] : {std::pair{false, UnitSystem::Metric},
                                             {true, UnitSystem::Metric},
                                             {false, UnitSystem::Imperial},
                                             {true, UnitSystem::Imperial}}) {
            ProgramFixture f;
            const UnitsChosen chosen(units);
            Tmc1Form* w = MixCheck(f, english);
            QVERIFY(OpenWithShortcut(f, english, Qt::Key_T, w));
            QVERIFY(TypeInto(w->O2_Edit, entry[0]));
            QVERIFY(TypeInto(w->pO2max_CB, entry[1]));
            QVERIFY(TypeInto(w->Gastemp_Edit, entry[2]));
            Press(w->Pruefen_Button);
            QCOMPARE(f.boxes, QStringList());
            for (QLineEdit* r : w->Results) {
                QVERIFY2(r->fontMetrics().horizontalAdvance(r->text()) < r->width() - 6,
                         qPrintable(r->objectName() + ": " + r->text()));
                // The window never gets smaller than that (the offscreen screen is smaller still).
                QVERIFY(QRect(QPoint(0, 0), w->minimumSize()).contains(r->geometry()));
            }
            for (QLabel* caption : w->ResultCaptions)
                QVERIFY2(caption->geometry().right() < w->Results[0]->x(),
                         qPrintable(caption->text()));
            // The entries' captions that name their unit stay clear of the controls beside them.
            QVERIFY(w->Gastemp_L->geometry().right() < w->O2narkChB->x());
            QVERIFY(w->Fuelldruck_L->geometry().right() < w->Ergebnis_L->x());
        }
}

void MixCheckTest::labelSavedAsPdf() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, false);
    QVERIFY(OpenWithShortcut(f, false, Qt::Key_T, w));
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("10")));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("70")));
    QVERIFY(TypeInto(w->Fuelldruck_Edit, QStringLiteral("232")));
    Tick(w->VierChB, true);
    QVERIFY(!w->resultsStale()); // how the label is printed changes no result
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    AcceptSaveDialog();
    Press(w->PDF_Button);
    // The name suggested is the mix's, made a file name.
    const QString path = dir.filePath(QStringLiteral("Trimix 10-70.pdf"));
    QCOMPARE(f.boxes, QStringList());
    const QString text = PdfText(path);
    for (const char* expected :
         {"Trimix 10/70", "O2 10,0 %", "He 70,0 %", "MOD 129,8 m bei pO2 1,4 bar",
          "Mindesttiefe 5,9 m bei pO2 0,16 bar", "Fülldruck 232 bar"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Trimix 10/70")), 4); // four on A4
    // The label shows what the fields hold: the check ran first.
    QCOMPARE(Field(w, "Name_Edit"), QStringLiteral("Trimix 10/70"));
}

void MixCheckTest::labelPrinted_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("four");
    QTest::addColumn<QSizeF>("mm");
    const QSizeF label(100, 50);
    const QSizeF a4(210, 297);
    QTest::newRow("one label, German") << false << false << label;
    QTest::newRow("one label, English") << true << false << label;
    QTest::newRow("four on A4, German") << false << true << a4;
    QTest::newRow("four on A4, English") << true << true << a4;
}

// Printed through the system's dialog, the label's page is the one its PDF has: the label's
// own size (or A4 for four), upright, with every word where the PDF has it (no margins).
void MixCheckTest::labelPrinted() {
    QFETCH(bool, english);
    QFETCH(bool, four);
    QFETCH(QSizeF, mm);
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, english);
    QVERIFY(OpenWithShortcut(f, english, Qt::Key_T, w));
    QVERIFY(TypeInto(w->O2_Edit, QStringLiteral("18")));
    QVERIFY(TypeInto(w->He_Edit, QStringLiteral("45")));
    QVERIFY(TypeInto(w->Fuelldruck_Edit, QStringLiteral("200")));
    Tick(w->VierChB, four);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    PrintToFile(printed);
    Press(w->Drucken_Button);
    AcceptSaveDialog();
    Press(w->PDF_Button);
    QCOMPARE(f.boxes, QStringList());
    const QString saved = dir.filePath(QStringLiteral("Trimix 18-45.pdf"));
    QVERIFY2(QFile::exists(printed), "nothing printed");

    // PDF pages come in whole points: 283 x 142 pt for the label, within 0,2 mm.
    const PdfPage page = PageOf(printed);
    const double ptPerMm = 72 / 25.4;
    QVERIFY2(qAbs(page.width - mm.width() * ptPerMm) < 0.6 &&
                 qAbs(page.height - mm.height() * ptPerMm) < 0.6,
             qPrintable(QStringLiteral("a page of %1 x %2 pt").arg(page.width).arg(page.height)));
    QCOMPARE(page.rotation, 0);
    QCOMPARE(page.pages, 1);
    const QList<PdfWord> printedWords = WordsOf(printed);
    const QList<PdfWord> savedWords = WordsOf(saved);
    QVERIFY(printedWords.size() > 10);
    QCOMPARE(printedWords.size(), savedWords.size());
    // Each printed word stands where the PDF has the same word: the text extractor may list
    // words of lines a fraction of a point apart in either order.
    QList<PdfWord> unmatched = savedWords;
    for (const PdfWord& p : printedWords) {
        // The printer draws at a finer resolution than the PDF: its fonts step in other pixels,
        // which moves a word late in a line by a point or so; a margin would move all by more.
        const auto match = std::find_if(unmatched.begin(), unmatched.end(), [&](const PdfWord& s) {
            return p.text == s.text && qAbs(p.at.x() - s.at.x()) < 2 &&
                   qAbs(p.at.y() - s.at.y()) < 2;
        });
        QVERIFY2(match != unmatched.end(),
                 qPrintable(QStringLiteral("\"%1\" printed at %2, %3 is nowhere in the PDF")
                                .arg(p.text)
                                .arg(p.at.x())
                                .arg(p.at.y())));
        unmatched.erase(match);
    }
}

void MixCheckTest::fillSheetSavedAsPdf() {
    ProgramFixture f;
    Tfp1Form* plan = f.program->fp1e_f;
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_M, plan));
    QVERIFY(!plan->BlattPDF_Button->isVisible());
    QVERIFY(TypeInto(plan->Edit1, QStringLiteral("18")));
    QVERIFY(TypeInto(plan->Edit2, QStringLiteral("37")));
    QVERIFY(TypeInto(plan->Edit3, QStringLiteral("45")));
    Press(plan->Button2);
    QVERIFY(plan->BlattPDF_Button->isVisible());
    // The analyser line under the schedule, for the classic plan and the accurate one.
    const QString classic = QStringLiteral("analyser: after O2 91,5 % O2; after He 15,6 % O2, "
                                           "82,9 % He; at the end 18,0 % O2, 45,0 % He");
    QCOMPARE(plan->Analyse_L->text(), classic);
    QVERIFY(plan->Analyse_L->isVisible());
    QVERIFY(plan->Analyse_L->geometry().bottom() < plan->WarnungL->y());
    Tick(plan->CheckBox2, true);
    Press(plan->Button2);
    QVERIFY2(plan->Analyse_L->text().startsWith(QStringLiteral("analyser: after O2 9")),
             qPrintable(plan->Analyse_L->text()));
    QVERIFY(plan->Analyse_L->text() != classic);
    Tick(plan->CheckBox2, false);
    Press(plan->Button2);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    AcceptSaveDialog();
    Press(plan->BlattPDF_Button);
    const QString path = dir.filePath(QStringLiteral("Fill sheet.pdf"));
    QCOMPARE(f.boxes, QStringList());
    const QString text = PdfText(path);
    // Classic: 17,6, 108,1 and 200,0 bar; the analysers read 91,5 % O2 after the oxygen, 15,6 %
    // O2 and 82,9 % He after the helium, and the target's shares at the end.
    for (const char* expected : {"Fill sheet", "target mix 18 % O2, 37 % N2, 45 % He to 200 bar",
                                 "17,6 bar", "108,1 bar", "200,0 bar", "91,5 % O2", "15,6 % O2",
                                 "82,9 % He", "18,0 % O2", "45,0 % He", "model: classic"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
}

// A Heliair Calculate writes the completed target back into its fields. Typed over again, the
// helium share alone gives the sheet the plan the window then shows, not one computed again
// from the shares written back (from 11,6 % O2: 44,2 % helium, filled to 89,9 bar).
void MixCheckTest::heliairFillSheetIsThePlanShown() {
    ProgramFixture f;
    Tfp1Form* plan = f.program->fp1e_f;
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_M, plan));
    Press(plan->RadioButton2);
    QVERIFY(TypeInto(plan->Edit3, QStringLiteral("44")));
    Press(plan->Button2);
    QCOMPARE(plan->Edit1->text(), QStringLiteral("11,6"));
    QVERIFY(TypeInto(plan->Edit1, QString()));
    QVERIFY(TypeInto(plan->Edit2, QString()));
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    AcceptSaveDialog();
    Press(plan->BlattPDF_Button);
    QCOMPARE(f.boxes, QStringList());
    QCOMPARE(plan->Edit9->text(), QStringLiteral("89,4"));
    const QString text = PdfText(dir.filePath(QStringLiteral("Fill sheet.pdf")));
    for (const char* expected : {"target mix 11,6 % O2, 44,4 % N2, 44 % He to 200 bar", "89,4 bar"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("89,9 bar")), qPrintable(text));
}

// The user switches to imperial units with the window open: its entries are converted (4 °C are
// 39,2 °F, shown as 39; 200 bar are 2900,75 psi, 2901), its captions name °F, psi and feet, and
// the results are out of date. Typed in imperial, EAN32 at 1,4 over 1,013 bar has its MOD of
// 33,62 m (110,30 ft) down to 110 ft, its EAD at 110 ft (27,449 m, 90,06 ft) up to 91 ft, and
// the label says so, with the fill pressure in psi.
void MixCheckTest::imperialUnits() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, true);
    QVERIFY(OpenWithShortcut(f, true, Qt::Key_T, w));
    QVERIFY(TypeInto(w->Fuelldruck_Edit, QStringLiteral("200")));
    Press(w->Pruefen_Button);
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("33,6 m"));

    const UnitsChosen chosen(UnitSystem::Imperial);
    QCOMPARE(w->Gastemp_Edit->text(), QStringLiteral("39"));
    QCOMPARE(w->Fuelldruck_Edit->text(), QStringLiteral("2901"));
    QCOMPARE(w->O2_Edit->text(), QStringLiteral("32"));           // a share stays as typed
    QCOMPARE(w->pO2max_CB->currentText(), QStringLiteral("1,4")); // pO2 stays in bar
    QCOMPARE(w->Gastemp_L->text(), QStringLiteral("gas temperature °F"));
    QCOMPARE(w->Fuelldruck_L->text(), QStringLiteral("fill pressure psi (label)"));
    QCOMPARE(w->ResultCaptions[4]->text(), QStringLiteral("narcotic as air at 100 ft: down to"));
    QCOMPARE(w->Gastemp_Edit->accessibleDescription(),
             QStringLiteral("degrees Fahrenheit, for the gas density"));
    QVERIFY(w->resultsStale());

    QVERIFY(TypeInto(w->Gastemp_Edit, QStringLiteral("50")));
    QVERIFY(TypeInto(w->Fuelldruck_Edit, QStringLiteral("3000")));
    Press(w->Pruefen_Button);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("110 ft"));
    QCOMPARE(Field(w, "END_Edit"), QStringLiteral("110 ft"));
    QCOMPARE(Field(w, "EAD_Edit"), QStringLiteral("91 ft"));
    QCOMPARE(Field(w, "Luft30_Edit"), QStringLiteral("100 ft"));
    QCOMPARE(Field(w, "Luft40_Edit"), QStringLiteral("the MOD, 110 ft"));

    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    AcceptSaveDialog();
    Press(w->PDF_Button);
    QCOMPARE(f.boxes, QStringList());
    const QString text = PdfText(dir.filePath(QStringLiteral("EAN32.pdf")));
    for (const char* expected : {"EAN32", "MOD 110 ft at pO2 1,4 bar", "fill pressure 3000 psi"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));

    // Back to metric: 50 °F are 10 °C, 3000 psi 206,84 bar.
    MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric);
    QCOMPARE(w->Gastemp_Edit->text(), QStringLiteral("10"));
    QCOMPARE(w->Fuelldruck_Edit->text(), QStringLiteral("206,8"));
    QCOMPARE(w->Gastemp_L->text(), QStringLiteral("gas temperature °C"));
    QCOMPARE(w->ResultCaptions[4]->text(), QStringLiteral("narcotic as air at 30 m: down to"));
    QVERIFY(w->resultsStale());
}

// -40 °C are -40 °F: the entries read the same after the switch, yet the results shown are in
// metres under captions in feet, out of date until checked again.
void MixCheckTest::switchingUnitsLeavesResultsOutOfDate() {
    ProgramFixture f;
    Tmc1Form* w = MixCheck(f, false);
    QVERIFY(OpenWithShortcut(f, false, Qt::Key_T, w));
    QVERIFY(TypeInto(w->Gastemp_Edit, QStringLiteral("-40")));
    Press(w->Pruefen_Button);
    QVERIFY(!w->resultsStale());
    const UnitsChosen chosen(UnitSystem::Imperial);
    QCOMPARE(w->Gastemp_Edit->text(), QStringLiteral("-40"));
    QVERIFY(w->resultsStale());
    QTest::keyClick(w->Gastemp_Edit, Qt::Key_Return);
    QVERIFY(!w->resultsStale());
    QCOMPARE(Field(w, "MOD_Edit"), QStringLiteral("110 ft"));
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    MixCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tmc1form_test.moc"
