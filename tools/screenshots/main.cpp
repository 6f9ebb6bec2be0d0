// Renders Marivo's windows to PNG files, as a user sees them after typical steps.
//   marivo-screenshots OUTPUT_DIR
// Runs on the offscreen platform unless told otherwise, so it needs no display.
#include "app/program.h"
#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "blend/tbs1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "mixcheck/tmc1form.h"
#include "shell/marivoapplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace marivo::ui;

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
    Settle();
}

// Saves the window at a size that holds all of its controls.
bool Save(QWidget* window, const QString& path) {
    window->showNormal();
    Settle();
    QRect used;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && !w->isWindow())
            used |= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    window->resize(used.right() + 24, used.bottom() + 24);
    Settle();
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

struct Shot {
    const char* file;
    std::function<QWidget*(Program&)> prepare; // returns the window to render
    // The system the program starts in, as `marivo --units` starts it.
    marivo::UnitSystem units = marivo::UnitSystem::Metric;
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MarivoApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: marivo-screenshots OUTPUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    app.setDecimalSeparator(U','); // German regional settings, as in the design's defaults

    const Shot shots[] = {
        {"main-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             return p.hf1_f;
         }},
        {"main-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             return p.hf1_f;
         }},
        {"gaschoice-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->Gaswahl1->trigger();
             Activate(p.gw1_f);
             p.gw1_f->Berech_Button->click();
             return p.gw1_f;
         }},
        {"gaschoice-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Gaswahl1->trigger();
             Activate(p.gw1e_f);
             p.gw1e_f->Berech_Button->click();
             return p.gw1e_f;
         }},
        {"correction-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->Mixkorrektur1->trigger();
             Activate(p.kr1_f);
             p.kr1_f->Button1->click();
             return p.kr1_f;
         }},
        {"correction-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Mixkorrektur1->trigger();
             Activate(p.kr1e_f);
             p.kr1e_f->Button1->click();
             return p.kr1e_f;
         }},
        // The English mix correction started in imperial units: its defaults in psi, 3000 psi
        // of the nitrox 32 brought down to 30 %.
        {"correction-imperial-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Mixkorrektur1->trigger();
             Activate(p.kr1e_f);
             p.kr1e_f->Button1->click();
             return p.kr1e_f;
         },
         marivo::UnitSystem::Imperial},
        {"fillplan-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->blenda2->trigger();
             Activate(p.fp1_f);
             p.fp1_f->Button2->click();
             return p.fp1_f;
         }},
        {"fillplan-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->blenda2->trigger();
             Activate(p.fp1e_f);
             p.fp1e_f->Button2->click();
             return p.fp1e_f;
         }},
        // Air over 100 bar of nitrox 32: the plan would take oxygen out, and says so.
        {"fillplan-warning-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->blenda2->trigger();
             Tfp1Form* w = p.fp1e_f;
             Activate(w);
             w->Edit1->setText(QStringLiteral("21"));
             w->Edit2->setText(QStringLiteral("79"));
             w->Edit4->setText(QStringLiteral("32"));
             w->Edit5->setText(QStringLiteral("68"));
             w->ComboBox4->setEditText(QStringLiteral("100"));
             w->Button2->click();
             return w;
         }},
        // Imperial units: EAN40 in an AL80 rated 77,4 cu ft at 3000 psi.
        {"fillplan-imperial-en.png",
         [](Program& p) {
             MarivoApplication::instance()->setUnitSystem(marivo::UnitSystem::Imperial);
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->blenda2->trigger();
             Activate(p.fp1e_f);
             p.fp1e_f->ComboBox1->setEditText(QStringLiteral("3000"));
             p.fp1e_f->ComboBox3->setEditText(QStringLiteral("77,4"));
             p.fp1e_f->Button2->click();
             return p.fp1e_f;
         }},
        // The accurate real-gas plan of a trimix 18/45.
        {"fillplan-gerg-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->blenda2->trigger();
             Tfp1Form* w = p.fp1_f;
             Activate(w);
             w->Edit1->setText(QStringLiteral("18"));
             w->Edit2->setText(QStringLiteral("37"));
             w->Edit3->setText(QStringLiteral("45"));
             w->CheckBox2->setChecked(true);
             w->Button2->click();
             return w;
         }},
        // A hypoxic trimix as analysed, for its label.
        {"mixcheck-de.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->Mixpruefung1->trigger();
             Tmc1Form* w = p.mc1_f;
             Activate(w);
             w->O2_Edit->setText(QStringLiteral("10"));
             w->He_Edit->setText(QStringLiteral("70"));
             w->Fuelldruck_Edit->setText(QStringLiteral("200"));
             w->Pruefen_Button->click();
             return w;
         }},
        // EAN32 as the window opens: amber at its MOD in 4 °C water.
        {"mixcheck-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Mixpruefung1->trigger();
             Activate(p.mc1e_f);
             p.mc1e_f->Pruefen_Button->click();
             return p.mc1e_f;
         }},
        // A shop's day at the blending station as it opens: trimix 21/35 from a 30 bar rest,
        // the oxygen cascaded from the emptier of its two banks first.
        {"blend-en.png",
         [](Program& p) {
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Mischstation1->trigger();
             Tbs1Form* w = p.bs1e_f;
             Activate(w);
             w->Berechnen_Button->click();
             return w;
         }},
        // The same in imperial units: 110 ft, 39 °F, a fill pressure in psi. The last picture:
        // the system chosen holds until the program ends.
        {"mixcheck-imperial-en.png",
         [](Program& p) {
             MarivoApplication::instance()->setUnitSystem(marivo::UnitSystem::Imperial);
             Activate(p.hf1_f);
             p.hf1_f->RadioButton2->click();
             p.hf1_f->Mixpruefung1->trigger();
             Tmc1Form* w = p.mc1e_f;
             Activate(w);
             w->Fuelldruck_Edit->setText(QStringLiteral("3000"));
             w->Pruefen_Button->click();
             return w;
         }},
    };

    bool ok = true;
    for (const Shot& shot : shots) {
        app.setUnitSystem(shot.units);
        Program program; // a fresh program for every picture
        Settle();
        ok = Save(shot.prepare(program), out.filePath(QString::fromLatin1(shot.file))) && ok;
        MarivoApplication::instance()->setUnitSystem(marivo::UnitSystem::Metric);
    }
    return ok ? 0 : 1;
}
