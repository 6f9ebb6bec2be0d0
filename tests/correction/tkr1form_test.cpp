#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "correction/tkr1form.h"
#include "mixcheck/tmc1form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

// Chooses the language on the main window and opens the mix correction with Ctrl+K.
bool OpenCorrection(ProgramFixture& f, bool english) {
    Thf1_f* main = f.program->hf1_f;
    if (!ProgramFixture::Activate(main))
        return false;
    Press(english ? main->RadioButton2 : main->RadioButton1);
    QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
    QWidget* w = english ? static_cast<QWidget*>(f.program->kr1e_f) : f.program->kr1_f;
    if (!QTest::qWaitForWindowActive(w))
        return false;
    ProgramFixture::Settle();
    return true;
}

QStringList Results(Tkr1Form* w) {
    return {w->Edit5->text(), w->Edit6->text(), w->Edit7->text()};
}

} // namespace

class CorrectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void resultingMixFromTheAnalysedHelium();
    void mixCheckGetsTheAnalysedAndTheResultingMix();
    void imperialUnits();
};

// 19/45 lowered to 18 % O2 with helium: 10,6 bar bled off, 47,89 % He after the top-up.
void CorrectionWindowTest::resultingMixFromTheAnalysedHelium() {
    ProgramFixture f;
    QVERIFY(OpenCorrection(f, false));
    Tkr1Form* w = f.program->kr1_f;
    QCOMPARE(w->HeGemessen_L->text(), QStringLiteral("%  He gemessen"));
    QCOMPARE(w->HeGemessen_Edit->text(), QString()); // not analysed until typed
    Press(w->Button1);
    QCOMPARE(w->Gemisch_L->text(), QStringLiteral("ergibt Gemisch: 30,0 % O2, 0,0 % He"));

    Press(w->RadioButton2);
    QVERIFY(TypeInto(w->Edit3, QStringLiteral("19")));
    QVERIFY(TypeInto(w->Edit4, QStringLiteral("18")));
    Press(w->Button1);
    const QStringList results{"10,6", "189,4", "Helium"};
    QCOMPARE(Results(w), results);
    QCOMPARE(w->Gemisch_L->text(),
             QStringLiteral("ergibt Gemisch: 18,0 % O2, He nicht analysiert"));

    // The analysed helium is an entry: typing it makes the results out of date.
    QVERIFY(TypeInto(w->HeGemessen_Edit, QStringLiteral("45")));
    QVERIFY(w->resultsStale());
    QTest::keyClick(w->HeGemessen_Edit, Qt::Key_Return); // Enter calculates
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QCOMPARE(Results(w), results);
    QCOMPARE(w->Gemisch_L->text(), QStringLiteral("ergibt Gemisch: 18,0 % O2, 47,8 % He"));
    QVERIFY(w->Gemisch_L->isVisible());
    QVERIFY(w->Gemisch_L->width() >= w->Gemisch_L->sizeHint().width());

    // A text that is no number there brings no error box and leaves the results as they are.
    QVERIFY(TypeInto(w->HeGemessen_Edit, QStringLiteral("4x")));
    Press(w->Button1);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QCOMPARE(Results(w), results);
    QCOMPARE(
        w->Gemisch_L->text(),
        QStringLiteral("ergibt Gemisch: 18,0 % O2, He nicht berechenbar: „4x“ ist keine Zahl"));

    // An error box in the four entries leaves the line, out of date, with the results.
    QVERIFY(TypeInto(w->HeGemessen_Edit, QStringLiteral("45")));
    QVERIFY(TypeInto(w->Edit4, QStringLiteral("1 8")));
    Press(w->Button1);
    QCOMPARE(f.boxes, QStringList{"correction_window_tests|'1 8' ist kein gültiger "
                                  "Gleitkommawert."});
    QVERIFY(w->resultsStale());
    QCOMPARE(
        w->Gemisch_L->text(),
        QStringLiteral("ergibt Gemisch: 18,0 % O2, He nicht berechenbar: „4x“ ist keine Zahl"));

    // The English window, its own words.
    QVERIFY(OpenCorrection(f, true));
    Tkr1Form* en = f.program->kr1e_f;
    QCOMPARE(en->HeGemessen_L->text(), QStringLiteral("%  He measured"));
    Press(en->RadioButton2);
    QVERIFY(TypeInto(en->Edit3, QStringLiteral("18")));
    QVERIFY(TypeInto(en->Edit4, QStringLiteral("20")));
    QVERIFY(TypeInto(en->HeGemessen_Edit, QStringLiteral("45")));
    Press(en->Button1);
    QCOMPARE(en->Gemisch_L->text(), QStringLiteral("resulting mix: 20,0 % O2, 12,8 % He"));
}

// The measured button hands the mix check the analysed O2 and He, the desired one the mix the
// correction leaves, both checked at once.
void CorrectionWindowTest::mixCheckGetsTheAnalysedAndTheResultingMix() {
    ProgramFixture f;
    Tmc1Form* check = f.program->mc1_f;
    // The mix check still holds the helium of an earlier target.
    QVERIFY(ProgramFixture::Activate(check));
    QVERIFY(TypeInto(check->He_Edit, QStringLiteral("45")));

    QVERIFY(OpenCorrection(f, false));
    Tkr1Form* w = f.program->kr1_f;
    Press(w->RadioButton2);
    QVERIFY(TypeInto(w->Edit3, QStringLiteral("19")));
    QVERIFY(TypeInto(w->Edit4, QStringLiteral("18")));
    QVERIFY(TypeInto(w->HeGemessen_Edit, QStringLiteral("40")));
    Press(w->Gemessen_Button);
    QVERIFY(QTest::qWaitForWindowActive(check));
    QCOMPARE(check->O2_Edit->text(), QStringLiteral("19"));
    QCOMPARE(check->He_Edit->text(), QStringLiteral("40"));
    QCOMPARE(TextOf(check, "Name_Edit"), QStringLiteral("Trimix 19/40"));

    // 10,6 bar of helium over 190,4 bar of 19/40: 43,16 % He, handed on rounded down.
    QVERIFY(ProgramFixture::Activate(w));
    Press(w->Gewuenscht_Button);
    QVERIFY(QTest::qWaitForWindowActive(check));
    QCOMPARE(check->O2_Edit->text(), QStringLiteral("18"));
    QCOMPARE(check->He_Edit->text(), QStringLiteral("43,1"));
    QCOMPARE(f.boxes, QStringList());
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    CorrectionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

// In imperial units the fill pressure is typed in psi, and the pressures to bleed off and down to
// come in whole psi on the safe side. Switching the system converts the entries that hold a
// pressure, names the units anew and leaves the results out of date.
void CorrectionWindowTest::imperialUnits() {
    ProgramFixture f;
    QVERIFY(OpenCorrection(f, true));
    Tkr1Form* w = f.program->kr1e_f;
    Press(w->Button1);
    QCOMPARE(Results(w), (QStringList{"35,9", "164,1", "Luft"}));
    QCOMPARE(w->Label4->text(), QStringLiteral("bar     tank pressure"));

    MarivoApplication::instance()->setUnitSystem(UnitSystem::Imperial);
    QCOMPARE(w->Edit2->text(), QStringLiteral("2901")); // 200 bar are 2900,75 psi
    QCOMPARE(w->Edit1->text(), QStringLiteral("20,8")); // a share stays as typed
    QCOMPARE(w->Label4->text(), QStringLiteral("psi     tank pressure"));
    QCOMPARE(w->Label11->text(), QStringLiteral("psi"));
    QCOMPARE(w->Label13->text(), QStringLiteral("psi"));
    QVERIFY(w->resultsStale());

    // 3000 psi are 206,84 bar: 37,11 bar (538,3 psi) to bleed off, 169,73 bar (2461,7 psi) left.
    QVERIFY(TypeInto(w->Edit2, QStringLiteral("3000")));
    Press(w->Button1);
    QCOMPARE(f.boxes, QStringList());
    QVERIFY(!w->resultsStale());
    QCOMPARE(Results(w), (QStringList{"539", "2461", "Luft"}));

    MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric);
    QCOMPARE(w->Edit2->text(), QStringLiteral("206,8"));
    QCOMPARE(w->Label11->text(), QStringLiteral("bar"));
    QVERIFY(w->resultsStale());
}

#include "tkr1form_test.moc"
