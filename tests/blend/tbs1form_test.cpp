#include "shell/savedfiles.h"
#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "blend/blendcalc.h"
#include "blend/tbs1form.h"
#include "mixcheck/tmc1form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(marivo::Twin)

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

Tbs1Form* Station(ProgramFixture& f, Twin twin) {
    if (twin == Twin::English)
        return f.program->bs1e_f;
    return f.program->bs1_f;
}

// Chooses the language on the main window and opens the station with its shortcut.
Tbs1Form* Open(ProgramFixture& f, Twin twin) {
    Thf1_f* main = f.program->hf1_f;
    if (!ProgramFixture::Activate(main))
        return nullptr;
    Press(twin == Twin::English ? main->RadioButton2 : main->RadioButton1);
    QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
    Tbs1Form* w = Station(f, twin);
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    ProgramFixture::Settle();
    return w;
}

QLineEdit* Entry(Tbs1Form* w, const std::string& name) {
    auto* edit = w->findChild<QLineEdit*>(QString::fromStdString(name));
    if (!edit)
        qFatal("no entry %s", name.c_str());
    return edit;
}

QString Shown(Tbs1Form* w, const char* name) {
    if (auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    if (auto* label = w->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    qFatal("no control %s", name);
}

// The system of units the user chose from the main window's menu, back to metric however the
// test ends.
struct UnitsChosen {
    UnitsChosen(Thf1_f* main, UnitSystem units) {
        (units == UnitSystem::Imperial ? main->Imperial1 : main->Metrisch1)->trigger();
    }
    ~UnitsChosen() { MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric); }
};

// A shop's day: a 12 l twin set with 30 bar of air left, filled to trimix 21/35 at 200 bar
// from an oxygen bank, a helium quad and the air compressor.
struct Typed {
    std::string control;
    QString text;
};
const Typed kShopDay[] = {
    {"Volume_Edit", "24"},
    {"WorkingPressure_Edit", "232"},
    {"TestPressure_Edit", "300"},
    {"FillTemperature_Edit", "30"},
    {"SettledTemperature_Edit", "20"},
    {"StartPressure_Edit", "30"},
    {"StartO2_Edit", "21"},
    {"StartHe_Edit", "0"},
    {"TargetPressure_Edit", "200"},
    {"TargetO2_Edit", "21"},
    {"TargetHe_Edit", "35"},
    {"ToleranceO2_Edit", "0,5"},
    {"ToleranceHe_Edit", "0,5"},
    {"Quelle1_O2", "100"},
    {"Quelle1_He", "0"},
    {"Quelle1_Druck", "180"},
    {"Quelle1_Max", ""},
    {"Quelle1_Volumen", "50"},
    {"Quelle1_Min", ""},
    {"Quelle1_Preis", "8"},
    {"Quelle2_O2", "0"},
    {"Quelle2_He", "100"},
    {"Quelle2_Druck", "200"},
    {"Quelle2_Max", ""},
    {"Quelle2_Volumen", "200"},
    {"Quelle2_Min", ""},
    {"Quelle2_Preis", "40"},
    {"Quelle3_O2", "21"},
    {"Quelle3_He", "0"},
    {"Quelle3_Druck", ""},
    {"Quelle3_Max", "300"},
    {"Quelle3_Volumen", ""},
    {"Quelle3_Min", ""},
    {"Quelle3_Preis", "1"},
};

// Types the plan in with key events, every further source row emptied.
bool TypePlan(Tbs1Form* w, std::initializer_list<Typed> changes = {}) {
    for (const Typed& t : kShopDay)
        if (!TypeInto(Entry(w, t.control), t.text))
            return false;
    for (std::size_t row = 3; row < kBlendSourceRows; ++row)
        for (const char* entry : {"O2", "He", "Druck", "Max", "Volumen", "Min", "Preis"})
            if (!TypeInto(Entry(w, SourceControl(row, entry)), QString()))
                return false;
    for (const Typed& t : changes)
        if (!TypeInto(Entry(w, t.control), t.text))
            return false;
    return true;
}

bool CalculatorThere() {
    return !BlendResultControls().empty();
}

} // namespace

class BlendStationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void shortcutOpensTheTwin_data();
    void shortcutOpensTheTwin();
    void typedPlanIsWritten_data();
    void typedPlanIsWritten();
    void noNumberNamedAndFocused();
    void oxygenBoostClickedIsRefused();
    void unitsSwitchConvertsTheEntries();
    void finalMixToTheMixCheck();
    void fillSheetSavedAsPdf();
};

void BlendStationTest::shortcutOpensTheTwin_data() {
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("calculate");
    QTest::newRow("German") << Twin::German << QStringLiteral("Mischstation")
                            << QStringLiteral("Berechnen");
    QTest::newRow("English") << Twin::English << QStringLiteral("Blending station")
                             << QStringLiteral("Calculate");
}

void BlendStationTest::shortcutOpensTheTwin() {
    QFETCH(Twin, twin);
    QFETCH(QString, title);
    QFETCH(QString, calculate);
    ProgramFixture f;
    Tbs1Form* w = Station(f, twin);
    QVERIFY(!w->isVisible());
    QVERIFY(Open(f, twin) == w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->Berechnen_Button->text(), calculate);
    QVERIFY(!Station(f, twin == Twin::German ? Twin::English : Twin::German)->isVisible());
    QCOMPARE(f.program->hf1_f->Mischstation1->text(), QStringLiteral("Mischstation"));
    QCOMPARE(f.program->hf1_f->Mischstation1->shortcut().toString(), QStringLiteral("Ctrl+L"));
    // Nothing to print or hand over before a plan.
    for (QPushButton* b : {w->Drucken_Button, w->PDF_Button, w->Mix_Button})
        QVERIFY(!b->isEnabled());
    // The shortcut reaches the window from the mix check too.
    w->close();
    QVERIFY(ProgramFixture::Activate(
        twin == Twin::English ? static_cast<QWidget*>(f.program->mc1e_f) : f.program->mc1_f));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void BlendStationTest::typedPlanIsWritten_data() {
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("oxygen");
    QTest::addColumn<QString>("air");
    QTest::newRow("German") << Twin::German << QStringLiteral("O2") << QStringLiteral("Luft");
    QTest::newRow("English") << Twin::English << QStringLiteral("O2") << QStringLiteral("Air");
}

void BlendStationTest::typedPlanIsWritten() {
    QFETCH(Twin, twin);
    QFETCH(QString, oxygen);
    QFETCH(QString, air);
    if (!CalculatorThere())
        QSKIP("the calculator is a placeholder");
    ProgramFixture f;
    Tbs1Form* w = Open(f, twin);
    QVERIFY(w);
    QVERIFY(TypePlan(w));
    // Enter in a field calculates, as the button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QVERIFY(w->lastPlan());
    const blend::Plan& plan = w->lastPlan()->plan;
    QCOMPARE(plan.shortfall, blend::Shortfall::None);
    // The steps the window shows are the plan's, row by row, and no more.
    QVERIFY(!plan.steps.empty());
    const QString names[] = {oxygen, QStringLiteral("He"), air};
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        const QByteArray row = "Schritt" + QByteArray::number(int(i + 1)) + "_";
        if (i < plan.steps.size()) {
            QVERIFY2(Shown(w, row + "Quelle").contains(names[plan.steps[i].source]),
                     qPrintable(Shown(w, row + "Quelle")));
            QVERIFY(!Shown(w, row + "FuellenBis").isEmpty());
            QVERIFY(!Shown(w, row + "Analyse").isEmpty());
        } else {
            QCOMPARE(Shown(w, row + "Quelle"), QString());
        }
    }
    // The last step reads warm, above the target, and the final mix is within the tolerance.
    QVERIFY(plan.steps.back().fillTo > 200);
    // The cheapest plan lies on the tolerance's edge, to the engine's pressure tolerance.
    QVERIFY2(std::abs(plan.o2 - 21) <= 0.5 + 1e-6 && std::abs(plan.he - 35) <= 0.5 + 1e-6,
             qPrintable(QString("%1 %2").arg(plan.o2, 0, 'g', 17).arg(plan.he, 0, 'g', 17)));
    for (const char* total : {"Enddruck_L", "Endmix_L", "MOD_L", "Kosten_L", "Ideal_L"})
        QVERIFY2(!Shown(w, total).isEmpty(), total);
    QCOMPARE(Shown(w, "Antwort_L"), QString());
    for (QPushButton* b : {w->Drucken_Button, w->PDF_Button, w->Mix_Button})
        QVERIFY(b->isEnabled());
    // An entry typed over greys the plan, which no longer answers it.
    QVERIFY(TypeInto(w->TargetHe_Edit, QStringLiteral("45")));
    QVERIFY(w->resultsStale());
}

void BlendStationTest::noNumberNamedAndFocused() {
    if (!CalculatorThere())
        QSKIP("the calculator is a placeholder");
    ProgramFixture f;
    Tbs1Form* w = Open(f, Twin::English);
    QVERIFY(w);
    QVERIFY(TypePlan(w, {{"Quelle2_Druck", "2OO"}}));
    Press(w->Berechnen_Button);
    QCOMPARE(f.boxes.size(), 1);
    // The field is given back to the user to retype, its text selected.
    QLineEdit* pressure = Entry(w, "Quelle2_Druck");
    QVERIFY(HasKeyboardFocus(pressure));
    QCOMPARE(pressure->selectedText(), QStringLiteral("2OO"));
    QVERIFY(!w->lastPlan());
    QVERIFY(!w->Mix_Button->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(w->lastPlan());
}

// A booster on the oxygen bank is ticked with the mouse; the plan is refused with its answer.
void BlendStationTest::oxygenBoostClickedIsRefused() {
    ProgramFixture f;
    Tbs1Form* w = Open(f, Twin::German);
    QVERIFY(w);
    QVERIFY(TypePlan(w));
    QCheckBox* boost = w->sources[0].boost;
    QCOMPARE(boost->objectName(), QStringLiteral("Quelle1_Booster"));
    Tick(boost, true);
    QVERIFY(boost->isChecked());
    QVERIFY(w->ReadTexts().sources[0].Boost);
    QVERIFY(!w->ReadTexts().sources[1].Boost);
    if (!CalculatorThere())
        QSKIP("the calculator is a placeholder");
    Press(w->Berechnen_Button);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(w->lastPlan());
    QCOMPARE(w->lastPlan()->plan.shortfall, blend::Shortfall::OxygenBoost);
    QVERIFY(!Shown(w, "Antwort_L").isEmpty());
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("Antwort_L"))->isVisible());
    QCOMPARE(Shown(w, "Schritt1_Quelle"), QString());
    QVERIFY(!w->Mix_Button->isEnabled());
    // Cleared again, the plan is made.
    Tick(boost, false);
    Press(w->Berechnen_Button);
    QCOMPARE(w->lastPlan()->plan.shortfall, blend::Shortfall::None);
}

// Switched from the main window's menu, every entry holding a number of a unit is written in
// the other: 200 bar are 2900,75 psi, 20 °C 68 °F, 50 l 1,77 cu ft; 8 per 1000 l are
// 8 x 2,8316846592 = 22,65 per 100 cu ft. Shares stay as typed; the captions change.
void BlendStationTest::unitsSwitchConvertsTheEntries() {
    ProgramFixture f;
    Tbs1Form* w = Open(f, Twin::English);
    QVERIFY(w);
    QVERIFY(TypePlan(w));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Volume_L"))->text(),
             QStringLiteral("Volume (l)"));
    {
        const UnitsChosen imperial(f.program->hf1_f, UnitSystem::Imperial);
        const std::pair<const char*, const char*> converted[] = {
            {"TargetPressure_Edit", "2901"},   {"StartPressure_Edit", "435"},
            {"TestPressure_Edit", "4351"},     {"WorkingPressure_Edit", "3365"},
            {"SettledTemperature_Edit", "68"}, {"FillTemperature_Edit", "86"},
            {"TargetO2_Edit", "21"},           {"TargetHe_Edit", "35"},
            {"ToleranceO2_Edit", "0,5"},       {"Quelle1_Druck", "2611"},
            {"Quelle1_Volumen", "1,8"},        {"Quelle1_Preis", "22,65"},
            {"Quelle2_Volumen", "7,1"},        {"Quelle3_Druck", ""},
            {"Quelle3_Max", "4351"},           {"Quelle3_Preis", "2,83"}};
        for (const auto& [control, text] : converted)
            QCOMPARE(Entry(w, control)->text(), QString::fromUtf8(text));
        QVERIFY(w->Volume_Edit->text() != QStringLiteral("24"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Volume_L"))->text(),
                 QStringLiteral("Rated capacity (cu ft)"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("TargetPressure_L"))->text(),
                 QStringLiteral("Target pressure (psi)"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Volumen_H"))->text(),
                 QStringLiteral("Water capacity\n(cu ft)"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Preis_H"))->text(),
                 QStringLiteral("Price per\n100 cu ft"));
        QCOMPARE(f.boxes, QStringList());
    }
    // And back: the rating with its working pressure gives the cylinder its litres again.
    QCOMPARE(w->TargetPressure_Edit->text(), QStringLiteral("200"));
    QCOMPARE(w->SettledTemperature_Edit->text(), QStringLiteral("20"));
    QCOMPARE(w->Volume_Edit->text(), QStringLiteral("24"));
    QCOMPARE(Entry(w, "Quelle1_Preis")->text(), QStringLiteral("8"));
}

void BlendStationTest::finalMixToTheMixCheck() {
    if (!CalculatorThere())
        QSKIP("the calculator is a placeholder");
    ProgramFixture f;
    Tbs1Form* w = Open(f, Twin::German);
    QVERIFY(w);
    QVERIFY(TypePlan(w));
    Press(w->Berechnen_Button);
    QVERIFY(w->Mix_Button->isEnabled());
    Press(w->Mix_Button);
    Tmc1Form* check = f.program->mc1_f;
    QVERIFY(QTest::qWaitForWindowActive(check));
    // The final mix lies within the tolerance: 21 ± 0,5 % O2, 35 ± 0,5 % He, as the window
    // shows it to a tenth.
    const double o2 = check->O2_Edit->text().replace(',', '.').toDouble();
    const double he = check->He_Edit->text().replace(',', '.').toDouble();
    QVERIFY2(std::abs(o2 - 21) <= 0.5, qPrintable(check->O2_Edit->text()));
    QVERIFY2(std::abs(he - 35) <= 0.5, qPrintable(check->He_Edit->text()));
    QVERIFY(TextOf(check, "Name_Edit").startsWith(QStringLiteral("Trimix")));
    QCOMPARE(f.boxes, QStringList());
}

void BlendStationTest::fillSheetSavedAsPdf() {
    if (!CalculatorThere())
        QSKIP("the calculator is a placeholder");
    ProgramFixture f;
    Tbs1Form* w = Open(f, Twin::English);
    QVERIFY(w);
    QVERIFY(TypePlan(w));
    Press(w->Berechnen_Button);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    AcceptSaveDialog();
    Press(w->PDF_Button);
    QCOMPARE(f.boxes, QStringList());
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(files.size(), 1);
    const QString text = PdfText(dir.filePath(files.front()));
    // Each step's reading to fill to, as the window shows it, and its source.
    for (std::size_t i = 0; i < w->lastPlan()->plan.steps.size(); ++i) {
        const QByteArray row = "Schritt" + QByteArray::number(int(i + 1)) + "_";
        const QString fillTo = Shown(w, row + "FuellenBis").section(QLatin1Char(' '), 0, 0);
        QVERIFY2(text.contains(fillTo), qPrintable(fillTo + " | " + text));
    }
    for (const char* expected : {"O2", "He", "Air"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    BlendStationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tbs1form_test.moc"
