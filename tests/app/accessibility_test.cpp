/*
 * Drives the program's windows through synthetic keys, clicks and the accessibility tree, and
 * checks that a user without a mouse or a view of the screen can work them. The tests that open a
 * window build a fresh ProgramFixture for each data row and open the window through the main
 * window, whose language button has to be pressed first. What a screen reader would get is
 * gathered into a map keyed by design name, and the naming tests compare that map with the
 * widgets, with the other language's window or with literal texts. The remaining tests move the
 * focus with Tab, arrows or clicks and look at which control has it, what a key sets off and
 * whether the focus shows in the pixels.
 */
#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "mixcheck/tmc1form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>
#include <set>

using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

// Looks the window up by its object name among the nine listed here. An unknown name ends the
// whole run through qFatal, so callers use the result without a null check; a new window has to
// join the list before a data row can name it. The list's type is spelled out because the pointers
// are of different form classes.
QWidget* WindowNamed(const Program& p, const QString& name) {
    for (QWidget* w : std::initializer_list<QWidget*>{p.hf1_f, p.gw1_f, p.gw1e_f, p.fp1_f, p.fp1e_f,
                                                      p.kr1_f, p.kr1e_f, p.mc1_f, p.mc1e_f})
        if (w->objectName() == name)
            return w;
    qFatal("no window %s", qPrintable(name));
}

// Goes by the suffix alone: "gw1e_f" is English, "gw1_f" is not. The main window's "hf1_f" counts
// as not English, so opening it selects RadioButton1.
bool IsEnglish(const QString& window) {
    return window.endsWith(QLatin1String("e_f"));
}

// Shows a window the way the menu does, so that its activation sets its texts; the main
// window's language decides which twin the menu opens.
bool Open(ProgramFixture& f, const QString& name) {
    // The main window comes first even when another one is wanted, because the language button
    // pressed next belongs to it.
    Thf1_f* main = f.program->hf1_f;
    if (!ProgramFixture::Activate(main))
        return false;
    // Has to happen before the target is activated, since the texts are set on activation.
    Press(IsEnglish(name) ? main->RadioButton2 : main->RadioButton1);
    // The main window is already active at this point, so its own name ends the call without a
    // second activation.
    return name == main->objectName() || ProgramFixture::Activate(WindowNamed(*f.program, name));
}

// What a screen reader is told about one control.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

// AT-SPI names a combo box by the label that points at it: Qt gives an editable box's text
// as its name there.
QString SpokenName(QAccessibleInterface* iface) {
    // Controls other than combo boxes give their own name; a combo box takes the longer way
    // through its label.
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    // A box that no label points at yields an empty name instead of falling back on its text, so
    // everyControlIsNamed fails on it rather than accepting a value such as a number as its name.
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// Every control of the window a user can move to, found through the accessibility tree, by
// the control's design name (an editable box's line edit as "<box>.edit").
void Collect(QAccessibleInterface* iface, std::map<QString, Heard>& out) {
    // Roles outside this set, such as labels and frames, are not recorded themselves, but the walk
    // still goes through them to their children.
    static const std::set<QAccessible::Role> kControls{
        QAccessible::EditableText, QAccessible::ComboBox, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::Button};
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A list is left out together with all that lies below it, so the entries of a combo box's
        // list do not count as controls of the window.
        if (!child || child->role() == QAccessible::List)
            continue;
        const QAccessible::State state = child->state();
        // A hidden control, or one that cannot take the focus, is not recorded; its children are
        // still visited below.
        if (kControls.count(child->role()) && state.focusable && !state.invisible) {
            QObject* o = child->object();
            QString key = o->objectName();
            // The line edit inside an editable box is told by its parent. In box "pO2max_CB" it
            // gets the key "pO2max_CB.edit", next to the box's own entry "pO2max_CB".
            if (auto* box = qobject_cast<QComboBox*>(o->parent()))
                key = box->objectName() + ".edit";
            // A second control with the same key would replace the first. The list of widgets in
            // everyControlIsNamed keeps duplicates, so the two would then differ there.
            out[key] = {child->role(), SpokenName(child), child->text(QAccessible::Description)};
        }
        // Runs for recorded controls too: that is how the line edit below a combo box is reached.
        Collect(child, out);
    }
}

// Starts below the window, so the window itself is not an entry. The map is sorted by key, which
// everyControlIsNamed relies on.
std::map<QString, Heard> Controls(QWidget* window) {
    std::map<QString, Heard> out;
    Collect(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

} // namespace

// A slot with the suffix _data supplies the rows for the slot of the same name, and QTest runs the
// latter once per row. The class is declared in a .cpp file, so the moc output has to be included
// at the end for Q_OBJECT to link.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // After QTest has installed its own message handler, so ours can filter in front of it.
    void initTestCase() { QuietOffscreenWarnings(); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void names_data();
    void names();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void arrowsChooseTheMode_data();
    void arrowsChooseTheMode();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void menuShortcuts_data();
    void menuShortcuts();
    void enterOnAChoiceCalculates_data();
    void enterOnAChoiceCalculates();
    void theFocusIsVisible_data();
    void theFocusIsVisible();
};

// The third column is an exact list, not a list of permitted exceptions: a name that reads alike
// but is not listed fails, and so does a listed one that differs.
void AccessibilityTest::everyControlIsNamed_data() {
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("sameInBoth"); // names that read alike in both languages
    // The main window is one window for both languages: its names are bilingual.
    QTest::newRow("main window") << "hf1_f"
                                 << "hf1_f" << QStringList{"RadioButton1", "RadioButton2"};
    QTest::newRow("gas choice") << "gw1_f"
                                << "gw1e_f"
                                << QStringList{"pO2max_CB",      "pO2max_CB.edit", "Cns_maxCB",
                                               "Cns_maxCB.edit", "pO2min_CB",      "pO2min_CB.edit",
                                               "endO2_Edit",     "endN2_Edit",     "endHe_Edit"};
    // With an empty list, all names have to differ between the two windows.
    QTest::newRow("fill plan") << "fp1_f"
                               << "fp1e_f" << QStringList{};
    QTest::newRow("mix correction") << "kr1_f"
                                    << "kr1e_f" << QStringList{};
    QTest::newRow("mix check") << "mc1_f"
                               << "mc1e_f"
                               << QStringList{"O2_Edit",        "He_Edit",   "pO2max_CB",
                                              "pO2max_CB.edit", "pO2min_CB", "pO2min_CB.edit"};
}

// Index 0 holds the German window, index 1 the English one, both opened in the same program. For
// the main window both passes open the same window in the same language, so all its names come out
// alike.
void AccessibilityTest::everyControlIsNamed() {
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QStringList, sameInBoth);
    ProgramFixture f;
    std::map<QString, Heard> heard[2];
    for (int i = 0; i < 2; ++i) {
        const QString name = i == 0 ? german : english;
        QVERIFY(Open(f, name));
        QWidget* window = WindowNamed(*f.program, name);
        heard[i] = Controls(window);

        // The tree reaches every control that takes the focus.
        QStringList focusable;
        // Builds the expected list from the widgets themselves, independent of the accessibility
        // tree, so a control the tree leaves out or reports under another name shows up as a
        // difference.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window)) {
                // Forms the same "<box>.edit" key as Collect; the two have to stay in step or the
                // lists no longer match.
                auto* box = qobject_cast<QComboBox*>(w->parentWidget());
                focusable << (box ? box->objectName() + ".edit" : w->objectName());
            }
        QStringList found;
        // The map hands out its keys in ascending order, so this list needs no sorting, while the
        // one from the widgets does.
        for (const auto& [key, h] : heard[i])
            found << key;
        focusable.sort();
        QCOMPARE(found, focusable);

        for (const auto& [key, h] : heard[i]) {
            const QString what = name + " " + key + ": '" + h.name + "'";
            QVERIFY2(!h.name.isEmpty(), qPrintable(what));
            // simplified() trims the ends and joins runs of white space, so a name with a line
            // break or a double blank from the layout fails here.
            QVERIFY2(h.name == h.name.simplified(), qPrintable(what));
            QVERIFY2(h.name != key, qPrintable(what)); // no design placeholder
            // The label a combo box is known by reads as the name its text field gives.
            if (h.role == QAccessible::ComboBox)
                QVERIFY2(h.name == heard[i][key + ".edit"].name, qPrintable(what));
        }
    }
    // Each twin speaks its own language.
    QStringList alike;
    // Looks up by design name, so both windows have to use the same object names. A control that
    // the English window lacks makes at() throw.
    for (const auto& [key, h] : heard[0])
        if (heard[1].at(key).name == h.name)
            alike << key;
    // The rows list the names in a convenient order; sorting brings them into the order of the
    // map's keys, in which the other list was built.
    sameInBoth.sort();
    QCOMPARE(alike, sameInBoth);
}

// Spot checks of the literal texts, where everyControlIsNamed looks at the form of all names.
void AccessibilityTest::names_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // A row without a fourth argument expects an empty description, so an unexpected description
    // fails as well. The row's title is built from window and control, as in "gw1_f GZ_Edit".
    const auto row = [](const char* window, const char* control, const char* name,
                        const char* description = "") {
        QTest::addRow("%s %s", window, control)
            << window << control << QString::fromUtf8(name) << QString::fromUtf8(description);
    };
    row("hf1_f", "RadioButton1", "Deutsch / German", "Sprache / language");
    row("hf1_f", "RadioButton2", "Englisch / English", "Sprache / language");

    row("gw1_f", "T_max_edit", "max. Tiefe", "Meter");
    row("gw1_f", "GZ_Edit", "Grundzeit", "Minuten");
    row("gw1_f", "maxN2Tiefe_CB", "max. N2 Tiefe", "Meter");
    row("gw1_f", "endHe_Edit", "% He", "empfohlenes Gemisch");
    row("gw1_f", "HeliAIrChB", "nur HeliAir", "Trimix mischbar aus Helium und Luft");
    row("gw1_f", "Berech_Button", "Berechnen");
    row("gw1e_f", "T_max_edit", "max. depth", "meters");
    row("gw1e_f", "pO2max_CB", "max. pO2", "bar");
    row("gw1e_f", "p_baro_CB.edit", "air pressure", "bar");
    row("gw1e_f", "endO2_Edit", "% O2", "recommended mix");
    row("gw1e_f", "Berech_Button", "Calculate Mix");
    row("gw1e_f", "Button1", "close");

    row("fp1_f", "Edit1", "Zielgemisch: %O2");
    row("fp1_f", "ComboBox1", "Fülldruck:", "bar");
    row("fp1_f", "Edit7", "Druckbehälter mit O2 füllen bis:", "bar");
    row("fp1_f", "RadioButton1", "Nitrox/Trimix, gemischt aus O2, Nitrox X (Luft=Nitrox21), He");
    row("fp1_f", "CheckBox1", "Helium Realgaskorrektur ein");
    row("fp1_f", "Button2", "Berechnen");
    row("fp1e_f", "Edit6", "residual gas: %He");
    row("fp1e_f", "ComboBox1", "tank pressure:", "bar");
    row("fp1e_f", "ComboBox3", "volume of the tank:", "liters");
    row("fp1e_f", "Edit10", "%O2 in the Nitrox mixcomponent", "air: 20,8%");
    row("fp1e_f", "Edit7", "fill the tank with O2 up to:", "bar");
    row("fp1e_f", "Edit13", "fill pressure Nitrox or air", "bar");
    row("fp1e_f", "Button1", "close");

    row("kr1_f", "RadioButton2", "TRIMIX (gemischt aus: Nitrox, He)");
    row("kr1_f", "Edit2", "Fülldruck des Druckbehälters", "bar");
    row("kr1_f", "Edit7", "Auffüllgas");
    row("kr1_f", "Button1", "Berechnen");
    row("kr1e_f", "RadioButton1", "NITROX (mixed out of: Nitrox, O2)");
    row("kr1e_f", "Edit3", "measured O2 percentage", "percent");
    row("kr1e_f", "Edit5", "reduce pressure", "bar");
    row("kr1e_f", "Button2", "close");
    row("kr1_f", "HeGemessen_Edit", "gemessener He Anteil", "Prozent; leer: nicht analysiert");
    row("kr1e_f", "HeGemessen_Edit", "measured He percentage", "percent; empty: not analysed");
}

void AccessibilityTest::names() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    const std::map<QString, Heard> heard = Controls(WindowNamed(*f.program, window));
    // Checked first so that a wrong or missing design name is a plain failure and not an exception
    // from at() below.
    QVERIFY(heard.count(control));
    QCOMPARE(heard.at(control).name, name);
    QCOMPARE(heard.at(control).description, description);
}

void AccessibilityTest::tabReachesEveryControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("stops"); // from the control that has the focus on opening
    // Tab stops at the selected one of a group of mode buttons; the arrow keys choose.
    QTest::newRow("main window") << "hf1_f" << QStringList{"RadioButton1"};
    // Both languages share one list, so the tab order must not differ between them. A combo box is
    // one stop under its own name, without the ".edit" entry the accessibility tree has.
    const QStringList gasChoice{"pO2max_CB",  "maxN2Tiefe_CB", "Cns_maxCB",  "T_max_edit",
                                "pO2min_CB",  "T_min_CB",      "p_baro_CB",  "Gastemp_Edit",
                                "endO2_Edit", "endN2_Edit",    "endHe_Edit", "Berech_Button",
                                "HeliAIrChB", "Button1",       "GZ_Edit"};
    QTest::newRow("gas choice, German") << "gw1_f" << gasChoice;
    QTest::newRow("gas choice, English") << "gw1e_f" << gasChoice;
    const QStringList fillPlan{"Edit1",     "Edit2",    "Edit3",   "ComboBox1", "ComboBox3",
                               "Edit4",     "Edit5",    "Edit6",   "ComboBox4", "Edit7",
                               "Edit8",     "Edit9",    "Edit10",  "Edit11",    "Edit12",
                               "Edit13",    "Edit14",   "Button1", "Button2",   "RadioButton1",
                               "CheckBox1", "CheckBox2"}; // the temperatures join the cycle once
                                                          // the accurate plan is chosen
    QTest::newRow("fill plan, German") << "fp1_f" << fillPlan;
    QTest::newRow("fill plan, English") << "fp1e_f" << fillPlan;
    // The mix correction opens on its selected mode button, so that is the first stop;
    // enterOnAChoiceCalculates relies on the same opening focus.
    const QStringList correction{"RadioButton1",
                                 "Edit1",
                                 "Edit2",
                                 "Edit3",
                                 "Edit4",
                                 "HeGemessen_Edit",
                                 "Edit5",
                                 "Edit6",
                                 "Edit7",
                                 "Button1",
                                 "Button2",
                                 "Gemessen_Button",
                                 "Gewuenscht_Button"};
    QTest::newRow("mix correction, German") << "kr1_f" << correction;
    QTest::newRow("mix correction, English") << "kr1e_f" << correction;
    const QStringList mixCheck{
        "O2_Edit",        "He_Edit",       "pO2max_CB",       "pO2min_CB",      "p_baro_CB",
        "Gastemp_Edit",   "O2narkChB",     "Fuelldruck_Edit", "Pruefen_Button", "Schliessen_Button",
        "Drucken_Button", "PDF_Button",    "VierChB",         "Name_Edit",      "MOD_Edit",
        "MinTiefe_Edit",  "END_Edit",      "Luft30_Edit",     "Luft40_Edit",    "EAD_Edit",
        "Dichte_Edit",    "Dichte52_Edit", "Dichte62_Edit",   "CNS_Edit",       "CNS80_Edit",
        "CNS100_Edit"};
    QTest::newRow("mix check, German") << "mc1_f" << mixCheck;
    QTest::newRow("mix check, English") << "mc1e_f" << mixCheck;
}

void AccessibilityTest::tabReachesEveryControl() {
    QFETCH(QString, window);
    QFETCH(QStringList, stops);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    QWidget* w = WindowNamed(*f.program, window);

    // Every control that takes the focus is a stop, or a mode button the arrows reach.
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->focusPolicy() != Qt::NoFocus && c->isVisibleTo(w) && c->isEnabled() &&
            !c->focusProxy() && !qobject_cast<QRadioButton*>(c))
            QVERIFY2(stops.contains(c->objectName()), qPrintable(c->objectName()));

    // Repeating the first stop proves that the walk closes: the 15 stops of the gas choice become
    // 16 entries, the last again "pO2max_CB".
    stops << stops.first(); // round the cycle
    // Both walks are compared with the same list, so the backward one is expected in forward order
    // too.
    const auto [forward, backward] = WalkFocus(stops.size());
    QCOMPARE(forward, stops);
    QCOMPARE(backward, stops);
}

// The key travels as an int and is cast back to Qt::Key where it is pressed.
void AccessibilityTest::arrowsChooseTheMode_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::newRow("main window") << "hf1_f" << int(Qt::Key_Right);
    QTest::newRow("fill plan") << "fp1e_f" << int(Qt::Key_Down);
    QTest::newRow("mix correction") << "kr1_f" << int(Qt::Key_Right);
}

// An arrow key moves to the other button of the group and selects it, which runs its handler.
void AccessibilityTest::arrowsChooseTheMode() {
    QFETCH(QString, window);
    QFETCH(int, key);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    QWidget* w = WindowNamed(*f.program, window);
    auto* first = w->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    auto* second = w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    // The arrow key acts from the button that has the focus, so the focus is put on the first one
    // and not left where the window opened.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key(key));
    QVERIFY(second->isChecked());
    // The focus has to move along with the selection; otherwise a second arrow key would start
    // from the wrong button.
    QCOMPARE(FocusName(), QStringLiteral("RadioButton2"));
    // The next two checks show that the handler ran and not just that the button changed: here the
    // language switches to English.
    if (window == f.program->hf1_f->objectName())
        QCOMPARE(f.program->hf1_f->LanguageCode(), 'e');
    if (window == f.program->fp1e_f->objectName())
        QCOMPARE(TextOf(w, "Edit1"), QString()); // the Heliair mode empties the target
}

// An empty field column marks a row whose button closes the window. Between them the rows use
// Return, the keypad's Enter and Space on both kinds of button.
void AccessibilityTest::keysClickTheFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");    // a result field Calculate fills; empty: Close
    QTest::addColumn<QString>("expected"); // its text after the key
    QTest::newRow("gas choice, Calculate, Return")
        << "gw1_f"
        << "Berech_Button" << int(Qt::Key_Return) << "endO2_Edit"
        << "26,5";
    QTest::newRow("gas choice, close, Space") << "gw1e_f"
                                              << "Button1" << int(Qt::Key_Space) << ""
                                              << "";
    QTest::newRow("fill plan, Calculate, Enter") << "fp1e_f"
                                                 << "Button2" << int(Qt::Key_Enter) << "Edit7"
                                                 << "49,7";
    QTest::newRow("fill plan, close, Return") << "fp1_f"
                                              << "Button1" << int(Qt::Key_Return) << ""
                                              << "";
    // Button1 calculates here and Button2 closes, the reverse of the fill plan.
    QTest::newRow("mix correction, Calculate, Space") << "kr1_f"
                                                      << "Button1" << int(Qt::Key_Space) << "Edit5"
                                                      << "36,5";
    QTest::newRow("mix correction, close, Enter") << "kr1e_f"
                                                  << "Button2" << int(Qt::Key_Enter) << ""
                                                  << "";
}

void AccessibilityTest::keysClickTheFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    QWidget* w = WindowNamed(*f.program, window);
    auto* b = w->findChild<QPushButton*>(button);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key(key));
    if (field.isEmpty()) {
        // The window is still used after closing, so the test counts on it being hidden and not
        // deleted.
        QVERIFY(!w->isVisible());
    } else {
        QCOMPARE(TextOf(w, qPrintable(field)), expected);
        // A result alone is not enough: the key must not have closed the window as well.
        QVERIFY(w->isVisible());
    }
    // Neither calculating nor closing may bring up a message box.
    QCOMPARE(f.boxes, QStringList());
}

// The language carries over from the window the row starts in: Open has set it in the main window,
// so Ctrl+M leads from "gw1e_f" to "fp1e_f" and from "kr1_f" to "fp1_f".
void AccessibilityTest::menuShortcuts_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("main window, Ctrl+G") << "hf1_f" << int(Qt::Key_G) << "gw1_f";
    QTest::newRow("main window, Ctrl+M") << "hf1_f" << int(Qt::Key_M) << "fp1_f";
    QTest::newRow("main window, Ctrl+K") << "hf1_f" << int(Qt::Key_K) << "kr1_f";
    QTest::newRow("gas choice, Ctrl+M") << "gw1e_f" << int(Qt::Key_M) << "fp1e_f";
    QTest::newRow("fill plan, Ctrl+K") << "fp1e_f" << int(Qt::Key_K) << "kr1e_f";
    QTest::newRow("mix correction, Ctrl+G") << "kr1e_f" << int(Qt::Key_G) << "gw1e_f";
    QTest::newRow("gas choice, Ctrl+K") << "gw1_f" << int(Qt::Key_K) << "kr1_f";
    QTest::newRow("fill plan, Ctrl+G") << "fp1_f" << int(Qt::Key_G) << "gw1_f";
    QTest::newRow("mix correction, Ctrl+M") << "kr1_f" << int(Qt::Key_M) << "fp1_f";
    QTest::newRow("main window, Ctrl+T") << "hf1_f" << int(Qt::Key_T) << "mc1_f";
    QTest::newRow("fill plan, Ctrl+T") << "fp1e_f" << int(Qt::Key_T) << "mc1e_f";
    QTest::newRow("mix check, Ctrl+G") << "mc1_f" << int(Qt::Key_G) << "gw1_f";
}

// Ctrl+B is in the shell's tests: it ends the program.
void AccessibilityTest::menuShortcuts() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, opens);
    ProgramFixture f;
    QVERIFY(Open(f, from));
    QWidget* target = WindowNamed(*f.program, opens);
    // Without this, a target that was already open would pass the check after the key.
    QVERIFY(!target->isVisible());
    // Sent to the control with the focus, not to the window, so the shortcut also has to work
    // while the user is in a field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(target->isVisible());
    // Being visible is checked right after the key, but activation arrives through the event loop
    // and has to be waited for.
    QVERIFY(QTest::qWaitForWindowActive(target));
}

namespace {

// The main window has to stay first: enterOnAChoiceCalculates_data drops it by position.
const QStringList kWindows{"hf1_f", "gw1_f", "gw1e_f", "fp1_f", "fp1e_f", "kr1_f", "kr1e_f"};

// Picks the button by the window's name, as Button1 and Button2 swap their parts. The gas choice
// has a Berech_Button and returns it at once; the fill plan falls through to Button2; in "kr1_f"
// and "kr1e_f" the other names are refused until Button1 comes up. Returns null when none fits,
// which the caller checks.
QPushButton* CalculateButton(QWidget* w) {
    for (const char* name : {"Berech_Button", "Button2", "Button1"})
        if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
            b && (w->objectName().startsWith("kr1") ? QByteArray(name) == "Button1"
                                                    : QByteArray(name) != "Button1"))
            return b;
    return nullptr;
}

// Whether the control draws differently with the focus than without it. The focus is taken
// away only to see the control without it, and given back.
bool FocusIsDrawn(QWidget* control) {
    // The control must have the focus when this is called, as the first picture stands for the
    // focused state.
    const QImage focused = control->grab().toImage();
    // Settling after each change lets the pending events run, so the second picture shows the new
    // state and the caller finds the focus back in place.
    control->clearFocus();
    ProgramFixture::Settle();
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::OtherFocusReason);
    ProgramFixture::Settle();
    return focused != unfocused;
}

} // namespace

void AccessibilityTest::enterOnAChoiceCalculates_data() {
    QTest::addColumn<QString>("window");
    // Skips the main window, the first entry, which has nothing to calculate.
    for (const QString& w : kWindows.mid(1))
        QTest::newRow(qPrintable(w)) << w;
}

// Enter on a check box or radio button calculates, as in a field; the mix correction opens
// with the focus on one.
void AccessibilityTest::enterOnAChoiceCalculates() {
    QFETCH(QString, window);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    QWidget* w = WindowNamed(*f.program, window);
    QPushButton* calculate = CalculateButton(w);
    QVERIFY(calculate);
    int calculated = 0;
    // Counts clicks of the button itself, so a key that calculated by another way would not be
    // noticed as one.
    connect(calculate, &QPushButton::clicked, [&] { ++calculated; });
    // Checked before the loop below moves the focus: Return right after opening, with no click
    // before it, already has to calculate and fill a result.
    if (window.startsWith("kr1")) {
        QCOMPARE(FocusName(), QStringLiteral("RadioButton1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(calculated, 1);
        QVERIFY(!TextOf(w, "Edit5").isEmpty());
        // Starts the count afresh for the loop, which itself compares with the value before each
        // key.
        calculated = 0;
    }
    int choices = 0;
    // Push buttons and mode buttons that are not selected come up here as well and are skipped:
    // clicking an unselected one would change the mode.
    for (QAbstractButton* choice : w->findChildren<QAbstractButton*>()) {
        const bool box = qobject_cast<QCheckBox*>(choice) != nullptr;
        // The user moves onto it with the mouse without changing it: a check box clicked
        // twice, the selected mode button once.
        if (!box && !(qobject_cast<QRadioButton*>(choice) && choice->isChecked()))
            continue;
        // Kept to show that neither the clicks nor the keys below alter the choice. A check box
        // that is off goes on and off again with two clicks.
        const bool checked = choice->isChecked();
        Press(choice);
        if (box)
            Press(choice);
        QCOMPARE(choice->isChecked(), checked);
        QCOMPARE(FocusName(), choice->objectName());
        // Return and the keypad's Enter are different keys in Qt, and the latter carries
        // KeypadModifier, so a handler could know one and miss the other.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            const int before = calculated;
            QTest::keyClick(choice, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Exactly one more: a key handled both by the choice and by the window would give two
            // and fail. For the first choice the count goes from 0 to 1 with Return and to 2 with
            // Enter.
            QVERIFY2(calculated == before + 1, qPrintable(choice->objectName()));
            QCOMPARE(choice->isChecked(), checked);
        }
        ++choices;
    }
    // Makes sure the loop tested something; a window without a matching choice would otherwise
    // pass unnoticed.
    QVERIFY(choices >= 1);
    QCOMPARE(f.boxes, QStringList());
}

void AccessibilityTest::theFocusIsVisible_data() {
    QTest::addColumn<QString>("window");
    for (const QString& w : kWindows)
        QTest::newRow(qPrintable(w)) << w;
}

// The control with the focus is marked on screen: the one a window opens with, each one the
// user clicks into, and each one Tab moves to.
void AccessibilityTest::theFocusIsVisible() {
    QFETCH(QString, window);
    ProgramFixture f;
    QVERIFY(Open(f, window));
    QWidget* w = WindowNamed(*f.program, window);
    QWidget* first = QApplication::focusWidget();
    // The focus has to be in the window just opened, not still in the main window it was opened
    // from.
    QVERIFY(first && first->window() == w);
    QVERIFY2(FocusIsDrawn(first), qPrintable("on opening: " + first->objectName()));

    int clicked = 0;
    // Line edits inside editable boxes are found here too, so the boxes are covered through them,
    // while the box widgets themselves fall to the last branch and are skipped.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || !c->isEnabled())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(c)) {
            QVERIFY(ClickInto(edit));
        } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
            // Ticked over and back, so the box ends as it began; isChecked() is read anew for the
            // second call.
            Tick(box, !box->isChecked());
            Tick(box, !box->isChecked());
        } else if (auto* radio = qobject_cast<QRadioButton*>(c); radio && radio->isChecked()) {
            // Clicking the button that is already selected gives it the focus without changing the
            // mode.
            Press(radio);
        } else {
            continue;
        }
        // Asks the application and not the clicked widget: a click into the line edit of an
        // editable box can leave the focus with the box, and the mark is then drawn there.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(FocusIsDrawn(focus), qPrintable("clicked: " + FocusName()));
        ++clicked;
    }
    QVERIFY(clicked >= 1);

    // The number of child widgets stands in for the number of tab stops, which is smaller, and 30
    // bounds the run. That still goes round the longest cycle listed for these windows, the fill
    // plan's 22 stops.
    const int stops = static_cast<int>(w->findChildren<QWidget*>().size());
    for (int i = 0; i < std::min(stops, 30); ++i) {
        // Goes on from wherever the focus is, which works because FocusIsDrawn gives the focus
        // back after taking it away.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(FocusIsDrawn(QApplication::focusWidget()), qPrintable("Tab: " + FocusName()));
    }
}

// Written out instead of using QTEST_MAIN, because the program's own application class has to
// exist before a test creates windows. The return value is nonzero when a test fails.
int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
