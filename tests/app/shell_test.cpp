/*
 * Drives the whole program through its windows and checks what a user would see: texts,
 * visibility, activation, dialogs, units and the way it ends. Nearly every test builds its own
 * ProgramFixture, brings a window to the front, then presses, types or triggers and compares the
 * widgets afterwards; errors raised meanwhile are collected in the fixture's boxes as
 * "title|text". Modal dialogs are handled by timers that must be armed before the press that opens
 * them. One MarivoApplication, made in main, serves all tests, so what is set on it (unit system,
 * failure reporter) is not tied to a single fixture.
 */
#include "shell/windowtest.h"

#include "app/programmain.h"
#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "blend/tbs1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "mixcheck/tmc1form.h"

#include <cstdio>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

// The button texts of the dialog the next click opens (without their mnemonics' marks), read
// once it is up; then it is closed with its Cancel button, as a person who changed their mind
// does.
void CancelNextDialog(QStringList* buttons, int tries = 250) {
    // Nothing is awaited here: the check runs later from whatever event loop is turning, including
    // the one of the modal dialog itself. A miss arms a new timer, so 250 further tries of 20 ms
    // give the dialog about five seconds. The list behind `buttons` must live until the last of
    // these timers has fired.
    QTimer::singleShot(20, [buttons, tries] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* box = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        QAbstractButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
        // A dialog can already be the active modal widget before its buttons are shown, so
        // visibility is awaited too; clicking earlier could miss.
        if (!cancel || !cancel->isVisible()) {
            // When the tries run out the list stays empty, so the caller's comparison fails as
            // well as the message being printed.
            if (tries > 0)
                CancelNextDialog(buttons, tries - 1);
            else
                std::fprintf(stderr, "no dialog to cancel\n");
            return;
        }
        // Hidden buttons are left out, since the expected lists name what a user can see. text()
        // returns a copy, so removing the & leaves the button itself unchanged.
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible())
                *buttons << b->text().remove(u'&'); // its mnemonic may come later
        // The order of a button box depends on the platform's layout; sorting makes the result
        // comparable, so expected lists have to be written in sorted order too.
        buttons->sort();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
}

// The title, text and button texts of the message box about to open; then it is closed.
void AnswerNextMessageBox(QStringList* texts, int tries = 250) {
    // Same polling as in CancelNextDialog: arm it before the action that opens the box, and keep
    // the list alive until it has run.
    QTimer::singleShot(20, [texts, tries] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null for any other kind of modal widget, so a different dialog in front
        // counts as "not yet" and uses up tries.
        if (!box || !box->isVisible()) {
            if (tries > 0)
                AnswerNextMessageBox(texts, tries - 1);
            else
                std::fprintf(stderr, "no message box to answer\n");
            return;
        }
        *texts << box->windowTitle() << box->text();
        // Unlike in CancelNextDialog, the texts are neither sorted nor stripped of &: the result
        // is title, text, then the buttons in the box's own order.
        for (QAbstractButton* b : box->buttons())
            *texts << b->text();
        // Ends the box's modal state, so that a caller blocked in it can go on.
        box->accept();
    });
}

// The buttons of the dialog `button` opens.
QStringList DialogButtons(QAbstractButton* button) {
    // The timer is armed before the press because a dialog with its own event loop keeps Press
    // from returning until it is closed. By the time this returns, the timer has filled the local
    // list through the pointer.
    QStringList buttons;
    CancelNextDialog(&buttons);
    Press(button);
    ProgramFixture::Settle();
    return buttons;
}

} // namespace

// QTest runs the private slots in the order declared here; a slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // After QTest has installed its own message handler, so ours can filter in front of it.
    void initTestCase() { QuietOffscreenWarnings(); }
    void startUpState();
    void applicationTitle_data();
    void applicationTitle();
    void languageTable();
    void clickingTheSelectedLanguageRunsNothing();
    void menuRoutesByLanguage();
    void shortcutsFromCalculatorWindows();
    void activationOncePerMoveAndNotAfterErrorBox();
    void errorBoxTexts();
    void dialogsSpeakTheWindowsLanguage();
    void closeAndReopenKeepsEverything();
    void closingMainWindowEndsProgram();
    void calculatorsFollowTheFirstPaint();
    void unitsMenu();
    void startUnits_data();
    void startUnits();
};

// Pins the state that the other tests start from: German selected, main window maximised and
// active, all ten calculator windows hidden.
void ShellTest::startUpState() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(main->isVisible());
    QVERIFY(main->isMaximized());
    QCOMPARE(main->windowTitle(), QStringLiteral("MARIVO"));
    // The window's texts are read only after it is active and pending events have run, since
    // activation can itself set texts.
    QVERIFY(QTest::qWaitForWindowActive(main));
    ProgramFixture::Settle();
    QCOMPARE(main->LanguageCode(), 'd');
    QCOMPARE(main->Label2->text(), QStringLiteral("Autor:"));
    QCOMPARE(main->Label6->text(), QStringLiteral("Programm zur Berechnung von Atemgasgemischen"));
    QCOMPARE(main->Label8->text(), QStringLiteral("© 2026"));
    QCOMPARE(main->Label1->text(), QStringLiteral("Marivo"));
    QCOMPARE(main->Label7->text(), QStringLiteral("Version 1.2        27.08.1997"));
    QVERIFY(main->RadioButton1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.program->gw1_f, f.program->fp1_f, f.program->kr1_f, f.program->fp1e_f,
             f.program->gw1e_f, f.program->kr1e_f, f.program->mc1_f, f.program->mc1e_f,
             f.program->bs1_f, f.program->bs1e_f})
        QVERIFY(!w->isVisible());
    // Caption and shortcut are joined into one string per action, so a single comparison covers
    // texts, keys and order. These are six actions; the units menu in the bar is not among them.
    QStringList captions;
    for (QAction* a : main->menuActions())
        captions << a->text() + " " + a->shortcut().toString();
    QCOMPARE(captions,
             (QStringList{"Gaswahl Ctrl+G", "BLENDA Ctrl+M", "Mixkorrektur Ctrl+K",
                          "Mixprüfung Ctrl+T", "Mischstation Ctrl+L", "beenden / close Ctrl+B"}));
    main->Gaswahl1->trigger();
    QVERIFY(f.program->gw1_f->isVisible());
    QCOMPARE(f.program->gw1_f->windowTitle(), QStringLiteral("GASWAHL"));
}

void ShellTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // Together the rows fix the rule: directory dropped, name cut at its first dot, first letter
    // kept as it is and the rest in lower case. So MARIVO.EXE gives Marivo, Gas.Calc.bin gives
    // Gas, and a small first letter stays small.
    QTest::newRow("plain") << "/usr/bin/marivo"
                           << "marivo";
    QTest::newRow("upper case") << "C:\\Programme\\MARIVO.EXE"
                                << "Marivo";
    QTest::newRow("two dots") << "/opt/Gas.Calc.bin"
                              << "Gas";
    QTest::newRow("one letter") << "/x/M"
                                << "M";
}

void ShellTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    // The fetched path is left alone and a copy converted, so the Windows row is passed as
    // C:/Programme/MARIVO.EXE.
    QString p = path;
    p.replace('\\', '/');
    QCOMPARE(MarivoApplication::ApplicationTitle(p), title);
}

void ShellTest::languageTable() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    const QString title = main->Label8->text();

    Press(main->RadioButton2);
    QCOMPARE(main->LanguageCode(), 'e');
    QCOMPARE(main->Label6->text(),
             QStringLiteral("program for mixgas calculations in technical diving"));
    QCOMPARE(main->Label2->text(), QStringLiteral("Author:"));
    // Kept to show below that coming back from a calculator changes the description but not this
    // notice.
    const QString englishNotice = main->Label5->text();
    QVERIFY(englishNotice.contains("warranty"));

    // Open a calculator and come back: the description reads "software" now.
    main->Mixkorrektur1->trigger();
    // The calculator must really have become active first; otherwise bringing the main window
    // forward would be no change of window and the texts would not be set again.
    QVERIFY(QTest::qWaitForWindowActive(f.program->kr1e_f));
    ProgramFixture::Settle();
    QVERIFY(ProgramFixture::Activate(main));
    QCOMPARE(main->Label6->text(),
             QStringLiteral("software for mixgas calculations in technical diving"));
    QCOMPARE(main->Label5->text(), englishNotice);
    QCOMPARE(main->Label8->text(), title);

    Press(main->RadioButton1);
    QCOMPARE(main->LanguageCode(), 'd');
    QCOMPARE(main->Label6->text(), QStringLiteral("Programm zur Berechnung von Atemgasgemischen"));
    QVERIFY(main->Label5->text().contains("Gewährleistung"));
    QCOMPARE(main->Label8->text(), title);
}

// RadioButton1 is already checked at start. A marker in Label6 reveals whether pressing it again
// runs the language change, which would overwrite the marker with the German description.
void ShellTest::clickingTheSelectedLanguageRunsNothing() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    main->Label6->setText("untouched");
    Press(main->RadioButton1);
    QCOMPARE(main->Label6->text(), QStringLiteral("untouched"));
}

void ShellTest::menuRoutesByLanguage() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    main->Mixkorrektur1->trigger();
    QVERIFY(f.program->kr1_f->isVisible());
    QVERIFY(!f.program->kr1e_f->isVisible());
    // A value other than the start value 32, so that the two twins can be told apart further down.
    QVERIFY(TypeInto(f.program->kr1_f->Edit3, "28"));

    QVERIFY(ProgramFixture::Activate(main));
    // From here the same menu actions must open the English twins; the German window opened before
    // stays as it is.
    Press(main->RadioButton2);
    main->Mixkorrektur1->trigger();
    main->blenda2->trigger();
    QVERIFY(f.program->kr1e_f->isVisible());
    QVERIFY(f.program->fp1e_f->isVisible());
    QVERIFY(!f.program->fp1_f->isVisible());
    QVERIFY(f.program->kr1_f->isVisible()); // both twins open, each with its own entries
    QCOMPARE(f.program->kr1_f->Edit3->text(), QStringLiteral("28"));
    // The English twin still shows its start values: the 28 typed into the German one has not
    // crossed over. Its numbers use the decimal comma as well.
    QCOMPARE(f.program->kr1e_f->Edit3->text(), QStringLiteral("32"));
    QCOMPARE(f.program->kr1e_f->Edit1->text(), QStringLiteral("20,8"));
}

void ShellTest::shortcutsFromCalculatorWindows() {
    ProgramFixture f;
    QVERIFY(ProgramFixture::Activate(f.program->hf1_f));
    f.program->hf1_f->Mixkorrektur1->trigger();
    Tkr1Form* kr = f.program->kr1_f;
    QVERIFY(QTest::qWaitForWindowActive(kr));
    ProgramFixture::Settle();
    // A shortcut of the main menu typed into a field of a calculator.
    kr->Edit3->setFocus();
    // Ctrl+G belongs to the main window's Gaswahl entry, yet the key is sent to a field of another
    // window. The field still reading 32 afterwards shows that the key was not taken as input.
    QTest::keyClick(kr->Edit3, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f.program->gw1_f->isVisible());
    QCOMPARE(kr->Edit3->text(), QStringLiteral("32"));

    // Still reachable with the main window minimised.
    f.program->hf1_f->showMinimized();
    // Ctrl+G has opened another window and the main window is now minimised, so the calculator is
    // made active again before it gets the next key.
    QVERIFY(ProgramFixture::Activate(kr));
    QTest::keyClick(kr->Edit3, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(f.program->fp1_f->isVisible());
}

// Markers written into Label1 show whether the activation code has run: it puts GASFIT back, so a
// surviving marker means that it did not run.
void ShellTest::activationOncePerMoveAndNotAfterErrorBox() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    Tkr1Form* kr = f.program->kr1_f;
    QVERIFY(ProgramFixture::Activate(main));
    main->Mixkorrektur1->trigger();
    QVERIFY(QTest::qWaitForWindowActive(kr));
    ProgramFixture::Settle();
    QCOMPARE(kr->Label1->text(), QStringLiteral("GASFIT"));
    QVERIFY(kr->isMaximized());

    // Restored by the user, then back from the main window: texts and state set again.
    kr->showNormal();
    kr->Label1->setText("marker");
    QVERIFY(ProgramFixture::Activate(main));
    QVERIFY(ProgramFixture::Activate(kr));
    // Moving from one window of the program to another does count: the marker is gone and the
    // window is maximised again although it had been restored.
    QCOMPARE(kr->Label1->text(), QStringLiteral("GASFIT"));
    QVERIFY(kr->isMaximized());

    // Coming back to the same window (another application, an error box) runs nothing.
    kr->Label1->setText("marker");
    // The events are sent straight to the window, which imitates losing and regaining the focus
    // without any other window of the program becoming active in between.
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(kr, &deactivate);
    QCoreApplication::sendEvent(kr, &activate);
    // "x" is not a number, so the calculation fails and exactly one error is collected; afterwards
    // the marker must still stand and the window still be active.
    QVERIFY(TypeInto(kr->Edit3, "x"));
    Press(kr->Button1);
    QCOMPARE(f.boxes.size(), 1);
    ProgramFixture::Settle();
    QCOMPARE(kr->Label1->text(), QStringLiteral("marker"));
    QVERIFY(kr->isActiveWindow());
}

// The calculator is used without opening it from the menu. First comes a good calculation, then
// two failing ones whose results must leave the old ones standing, then a good one that replaces
// them.
void ShellTest::errorBoxTexts() {
    ProgramFixture f;
    Tkr1Form* kr = f.program->kr1_f;
    Press(kr->Button1);
    // With the start values the two pressures add up to the full 200: 36,5 + 163,5.
    QCOMPARE(kr->Edit5->text(), QStringLiteral("36,5"));
    QCOMPARE(kr->Edit6->text(), QStringLiteral("163,5"));
    QCOMPARE(kr->Edit7->text(), QStringLiteral("Luft"));

    QVERIFY(TypeInto(kr->Edit2, " 1.6"));
    Press(kr->Button1);
    // Puts a valid number back into Edit2, so that the second failure comes from the division and
    // not from the text again.
    QVERIFY(TypeInto(kr->Edit2, "200"));
    QVERIFY(TypeInto(kr->Edit3, "21"));
    QVERIFY(TypeInto(kr->Edit4, "20"));
    Press(kr->Button1);
    // Both errors are compared in order. The first quotes the input with its leading space, so the
    // text must reach the message untrimmed.
    QCOMPARE(f.boxes, (QStringList{"shell_tests|' 1.6' ist kein gültiger Gleitkommawert.",
                                   "shell_tests|Gleitkommadivision durch Null."}));
    QCOMPARE(kr->Edit5->text(), QStringLiteral("36,5")); // results kept
    QCOMPARE(kr->Edit7->text(), QStringLiteral("Luft"));

    QVERIFY(TypeInto(kr->Edit3, "30"));
    QVERIFY(TypeInto(kr->Edit4, "30"));
    Press(kr->Button1);
    // Equal values in Edit3 and Edit4 are no error: nothing is added, the full 200,0 remains, and
    // Edit7 is emptied instead of still naming Luft.
    QCOMPARE(kr->Edit5->text(), QStringLiteral("0,0"));
    QCOMPARE(kr->Edit6->text(), QStringLiteral("200,0"));
    QCOMPARE(kr->Edit7->text(), QString());
}

// Qt's own dialogs, opened from a window, speak its language, whichever language the main
// window has chosen since: a German window left open keeps German dialogs.
void ShellTest::dialogsSpeakTheWindowsLanguage() {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without Qt's German catalogue its dialogs cannot show German buttons, so the test is skipped
    // rather than failed on such a machine.
    if (!QFile::exists(translations + QStringLiteral("/qtbase_de.qm")))
        QSKIP(qPrintable(QStringLiteral("Qt's German texts (qtbase_de.qm of the Debian package "
                                        "qt6-translations-l10n) are not in %1")
                             .arg(translations)));
    // Written in sorted order and without &, as DialogButtons returns them.
    const QStringList germanSave{"Abbrechen", "Speichern"};
    const QStringList englishSave{"Cancel", "Save"};
    const QStringList germanPrint{"Abbrechen", "Drucken", "Einstellungen >>"};
    const QStringList englishPrint{"Cancel", "Options >>", "Print"};

    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    Tmc1Form* german = f.program->mc1_f;
    Tmc1Form* english = f.program->mc1e_f;
    QVERIFY(ProgramFixture::Activate(main));
    Press(main->RadioButton1);
    // Ctrl+T is the mix check's shortcut; it opens the German or the English twin, depending on
    // the language selected in the main window at that moment.
    QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(german));
    QCOMPARE(DialogButtons(german->PDF_Button), germanSave);
    QCOMPARE(DialogButtons(german->Drucken_Button), germanPrint);

    QVERIFY(ProgramFixture::Activate(main));
    Press(main->RadioButton2);
    QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(english));
    QCOMPARE(DialogButtons(english->PDF_Button), englishSave);
    QCOMPARE(DialogButtons(english->Drucken_Button), englishPrint);

    // Back to the German window, still open, while the main window says English.
    QVERIFY(ProgramFixture::Activate(german));
    // The decisive case: English was selected last, but the dialog follows the window it is opened
    // from.
    QCOMPARE(DialogButtons(german->PDF_Button), germanSave);
    // The fill plan's sheet, German and English.
    Tfp1Form* plan = f.program->fp1_f;
    QVERIFY(ProgramFixture::Activate(plan));
    Press(plan->Button2);
    QCOMPARE(DialogButtons(plan->Blatt_Button), germanPrint);
    plan = f.program->fp1e_f;
    QVERIFY(ProgramFixture::Activate(plan));
    Press(plan->Button2);
    QCOMPARE(DialogButtons(plan->BlattPDF_Button), englishSave);
    // None of the steps so far may have raised an error. This has to be checked before the
    // reporter is replaced below.
    QCOMPARE(f.boxes, QStringList());

    // The error box keeps its own texts in a German window.
    MarivoApplication::instance()->setFailureReporter(&MarivoApplication::ShowErrorBox);
    QVERIFY(ProgramFixture::Activate(german));
    QVERIFY(TypeInto(german->O2_Edit, QStringLiteral("x")));
    QStringList box;
    // From here an error opens a real modal box, so the answer is armed before the press that
    // causes it.
    AnswerNextMessageBox(&box);
    Press(german->Pruefen_Button);
    QCOMPARE(box, (QStringList{"shell_tests", "'x' ist kein gültiger Gleitkommawert.", "OK"}));
}

// Closing only hides a calculator: the same object is shown again, with entries, selected option
// and results intact.
void ShellTest::closeAndReopenKeepsEverything() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    Tkr1Form* kr = f.program->kr1e_f;
    QVERIFY(ProgramFixture::Activate(main));
    Press(main->RadioButton2);
    main->Mixkorrektur1->trigger();
    QVERIFY(TypeInto(kr->Edit1, "32"));
    Press(kr->RadioButton2);
    QVERIFY(TypeInto(kr->Edit3, "18"));
    QVERIFY(TypeInto(kr->Edit4, "20"));
    Press(kr->Button1);
    QCOMPARE(kr->Edit7->text(), QStringLiteral("Nitrox32"));
    // Button2 closes the calculator; the checks below then read the results without calculating
    // again.
    Press(kr->Button2);
    QVERIFY(!kr->isVisible());
    main->Mixkorrektur1->trigger();
    QVERIFY(kr->isVisible());
    QCOMPARE(kr->Edit1->text(), QStringLiteral("32"));
    QVERIFY(kr->RadioButton2->isChecked());
    // Still the result of the calculation made before closing, since Button1 has not been pressed
    // since.
    QCOMPARE(kr->Edit5->text(), QStringLiteral("28,7"));
    QCOMPARE(kr->Edit7->text(), QStringLiteral("Nitrox32"));
}

void ShellTest::closingMainWindowEndsProgram() {
    ProgramFixture f;
    bool quitting = false;
    // Declared after `quitting`, so it is destroyed first and the lambda can no longer write to a
    // variable that is gone.
    QObject context; // ends the connection with this test
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context, [&] { quitting = true; });
    QVERIFY(ProgramFixture::Activate(f.program->hf1_f));
    f.program->hf1_f->Mixkorrektur1->trigger();
    Tkr1Form* kr = f.program->kr1_f;
    // The key press below is queued rather than sent directly, because exec() blocks: it has to
    // arrive while the main event loop is running.
    QVERIFY(QTest::qWaitForWindowActive(kr));
    // Ctrl+B in a calculator window closes the main window, which ends the program.
    QTimer::singleShot(0, [kr] { QTest::keyClick(kr->Edit1, Qt::Key_B, Qt::ControlModifier); });
    // Against a hang; generous for a loaded machine, and stopped so that it cannot fire
    // during a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Thirty seconds; if the program has not ended by then, the loop is left with status 1.
    guard.start(30000);
    // An ordinary end returns 0 and the guard 1. The status is needed beside `quitting`, because
    // leaving through the guard ends the loop as well.
    const int status = QCoreApplication::exec();
    guard.stop();
    QCOMPARE(status, 0);
    QVERIFY(!f.program->hf1_f->isVisible());
    QVERIFY(quitting);
}

void ShellTest::calculatorsFollowTheFirstPaint() {
    // The program shows its main window first and builds the hidden calculators right after.
    Program program(Program::Calculators::AfterFirstPaint);
    // No event loop runs between the constructor and these two checks, so they see the state
    // before the delayed building of the calculators.
    QVERIFY(program.hf1_f->isVisible());
    QVERIFY(!program.calculatorsCreated());
    // Keeps processing events until the calculators exist; their pointers are used only after this
    // point.
    QTRY_VERIFY(program.calculatorsCreated());
    QVERIFY(!program.kr1_f->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(program.hf1_f));
    ProgramFixture::Settle();
    program.hf1_f->Mixkorrektur1->trigger();
    QVERIFY(program.kr1_f->isVisible());
}

// The user picks Imperial from the main window's menu with the mouse, then Metric with keys:
// an open mix correction relabels and converts its pressure at once.
void ShellTest::unitsMenu() {
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    QCOMPARE(main->Einheiten1->title(), QStringLiteral("Einheiten"));
    QCOMPARE(main->Metrisch1->text(), QStringLiteral("Metrisch"));
    QVERIFY(main->Metrisch1->isChecked());
    QVERIFY(!main->Imperial1->isChecked());
    // Closing stays last in the bar.
    const QList<QAction*> bar = main->menuBar()->actions();
    // Five calculator entries, then the units menu at index 5 and closing at index 6.
    QCOMPARE(bar.size(), 7);
    QCOMPARE(bar[5], main->Einheiten1->menuAction());
    QCOMPARE(bar[6], main->Beenden1);

    Press(main->RadioButton2);
    QCOMPARE(main->Einheiten1->title(), QStringLiteral("Units"));
    QCOMPARE(main->Metrisch1->text(), QStringLiteral("Metric"));
    main->Mixkorrektur1->trigger();
    Tkr1Form* kr = f.program->kr1e_f;
    QVERIFY(QTest::qWaitForWindowActive(kr));
    QVERIFY(TypeInto(kr->Edit2, "100"));
    // A fresh result is needed first, as only then does resultsStale() turning true below prove
    // that the change of unit marked it.
    Press(kr->Button1);
    QVERIFY(!kr->resultsStale());

    // Clicks the middle of the menu's title in the bar and reports whether the popup came up, so
    // that a caller can stop before clicking into a menu that is not there.
    const auto openMenu = [main] {
        QMenuBar* menuBar = main->menuBar();
        QTest::mouseClick(menuBar, Qt::LeftButton, {},
                          menuBar->actionGeometry(main->Einheiten1->menuAction()).center());
        return QTest::qWaitForWindowExposed(main->Einheiten1);
    };
    QVERIFY(ProgramFixture::Activate(main));
    QVERIFY(openMenu());
    // The popup is a widget of its own, so the click position is taken in its coordinates and not
    // in those of the menu bar.
    QTest::mouseClick(main->Einheiten1, Qt::LeftButton, {},
                      main->Einheiten1->actionGeometry(main->Imperial1).center());
    ProgramFixture::Settle();
    QVERIFY(!main->Einheiten1->isVisible());
    QCOMPARE(MarivoApplication::instance()->unitSystem(), UnitSystem::Imperial);
    QVERIFY(main->Imperial1->isChecked());
    QVERIFY(!main->Metrisch1->isChecked());
    QCOMPARE(kr->Edit2->text(), QStringLiteral("1450")); // 100 bar are 1450,38 psi
    QCOMPARE(kr->Label11->text(), QStringLiteral("psi"));
    QCOMPARE(kr->Label13->text(), QStringLiteral("psi"));
    // The entries were converted but the results were not calculated again, so they must be marked
    // as out of date.
    QVERIFY(kr->resultsStale());
    // The German twin, hidden, follows as well.
    QCOMPARE(f.program->kr1_f->Label11->text(), QStringLiteral("psi"));

    QVERIFY(openMenu());
    // In a menu just opened no item is current, so one Down selects the first.
    QTest::keyClick(main->Einheiten1, Qt::Key_Down); // the first item, Metric
    QTest::keyClick(main->Einheiten1, Qt::Key_Return);
    ProgramFixture::Settle();
    // The unit system is held by the application object, which outlives this fixture; the test
    // ends on Metric, as it began.
    QCOMPARE(MarivoApplication::instance()->unitSystem(), UnitSystem::Metric);
    QVERIFY(main->Metrisch1->isChecked());
    QCOMPARE(kr->Edit2->text(), QStringLiteral("100")); // 1450 psi are 99,97 bar
    QCOMPARE(kr->Label11->text(), QStringLiteral("bar"));
}

void ShellTest::startUnits_data() {
    QTest::addColumn<QStringList>("args");
    // One column serves both outcomes: a good row expects the system's name, a bad one the full
    // error message.
    QTest::addColumn<QString>("result"); // the system's name, or what is wrong
    QTest::newRow("none") << QStringList{} << "metric";
    QTest::newRow("imperial") << QStringList{"--units", "imperial"} << "imperial";
    QTest::newRow("joined") << QStringList{"--units=imperial"} << "imperial";
    QTest::newRow("metric") << QStringList{"--units", "metric"} << "metric";
    QTest::newRow("last wins") << QStringList{"--units=imperial", "--units", "metric"} << "metric";
    // Options other than --units are passed over without an error, and the default stays metric.
    QTest::newRow("Qt's own left alone") << QStringList{"-platform", "offscreen"} << "metric";
    QTest::newRow("unknown") << QStringList{"--units", "feet"}
                             << "option '--units' takes metric or imperial, not 'feet'";
    // Values are matched by exact case, and the message repeats the input as typed.
    QTest::newRow("upper case") << QStringList{"--units=Imperial"}
                                << "option '--units' takes metric or imperial, not 'Imperial'";
    QTest::newRow("no value") << QStringList{"--units"} << "option '--units' needs a value";
}

void ShellTest::startUnits() {
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    // Owns the UTF-8 text that argv merely points into, so it must outlive the call. The first
    // entry stands for the program name, as in a real argument list.
    std::vector<QByteArray> bytes{"marivo"};
    for (const QString& a : args)
        bytes.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    // There is no closing null pointer as in main's argv, so the count is the only limit for
    // reading it.
    const auto units = StartUnits(static_cast<int>(argv.size()), argv.data());
    // The result holds either a unit system or an error text; both become one string to match the
    // table's single column.
    const QString got = std::holds_alternative<UnitSystem>(units)
                            ? QString::fromUtf8(UnitSystemName(std::get<UnitSystem>(units)).data())
                            : QString::fromStdString(std::get<std::string>(units));
    QCOMPARE(got, result);
}

int main(int argc, char** argv) {
    // The application object must exist before any widget is made, and the tests reach it through
    // MarivoApplication::instance(), so it is created here by hand.
    MarivoApplication app(argc, argv);
    ShellTest test;
    // The number of failed tests becomes the exit status, so 0 means that none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
