// Nothing hides a control: in every window, with its messages and warning lines shown, no
// visible text runs into another control or across a frame's line, and every text fits its
// control. The check walks whatever the window shows, so controls added later are covered.
#include "shell/calculatorwindows.h"

#include "blend/tbs1form.h"
#include "mixcheck/tmc1form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QMenuBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <tuple>
#include <utility>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

// One thing drawn in the window: where its ink may lie, in window coordinates, and for a
// frame the inside its lines enclose.
struct Drawn {
    QWidget* widget;
    QRect ink;
    bool frame = false;
    QRect inside;
};

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Where a label draws: the bounding box of the pixels that differ from its background (its
// most frequent colour); empty when it shows nothing.
QRect LabelInk(QLabel* label) {
    if (label->text().isEmpty() && label->pixmap().isNull())
        return {};
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::pair(it.key(), it.value());
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    // A grab is cut at the label's edge: text that needs more room than it has is cut off.
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        ink |= QRect(QPoint(0, 0), needed);
    return ink;
}

// Indicator and text of a check box or radio button, as far as they reach.
QRect ButtonInk(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QRect text = button->fontMetrics().boundingRect(
        contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text());
    return indicator | (button->text().isEmpty() ? QRect() : text);
}

bool InsideOneOf(const QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p) ||
            qobject_cast<QMenuBar*>(p))
            return true;
    return false;
}

// Everything the window shows, each with where its ink lies; texts that do not fit their
// control go to `problems`.
std::vector<Drawn> Collect(QWidget* window, QStringList& problems) {
    std::vector<Drawn> drawn;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || w->size().isEmpty() ||
            InsideOneOf(w, window))
            continue;
        const QPoint origin = w->mapTo(window, QPoint(0, 0));
        QRect ink;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            ink = LabelInk(label);
            if (ink.isEmpty())
                continue;
            if (!label->rect().contains(ink))
                problems << QStringLiteral("%1: its text \"%2\" needs %3x%4, has %5x%6")
                                .arg(NameOf(w), label->text().left(40))
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(label->width())
                                .arg(label->height());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            drawn.push_back(
                {w, w->rect().translated(origin), true, box->contentsRect().translated(origin)});
            if (!box->title().isEmpty())
                drawn.push_back({w, title.translated(origin), false, {}});
            continue;
        } else if (auto* frame = qobject_cast<QFrame*>(w);
                   frame && frame->frameShape() != QFrame::NoFrame) {
            drawn.push_back(
                {w, w->rect().translated(origin), true, frame->contentsRect().translated(origin)});
            continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            ink = ButtonInk(button);
            if (!w->rect().contains(ink))
                problems << QStringLiteral("%1: its text \"%2\" runs beyond its width %3")
                                .arg(NameOf(w), button->text())
                                .arg(w->width());
        } else if (auto* push = qobject_cast<QAbstractButton*>(w)) {
            ink = w->rect();
            const int text = push->fontMetrics().horizontalAdvance(push->text());
            if (text > w->width() - 4)
                problems << QStringLiteral("%1: its text \"%2\" is wider than the button")
                                .arg(NameOf(w), push->text());
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QMenuBar*>(w)) {
            ink = w->rect();
        } else {
            continue; // a bare container draws nothing of its own
        }
        drawn.push_back({w, ink.translated(origin), false, {}});
    }
    return drawn;
}

bool Within(const QWidget* inner, const QWidget* outer) {
    for (const QWidget* p = inner; p; p = p->parentWidget())
        if (p == outer)
            return true;
    return false;
}

// What runs into what: texts and controls need a pixel of room between them; a frame's line
// is crossed by anything that is neither inside it nor clear of it.
QStringList Overlaps(QWidget* window) {
    QStringList problems;
    const std::vector<Drawn> drawn = Collect(window, problems);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            if (i == j || a.widget == b.widget || Within(a.widget, b.widget) ||
                Within(b.widget, a.widget))
                continue;
            if (b.frame) {
                if (!b.inside.contains(a.ink) && a.ink.intersects(b.ink) &&
                    !(a.frame && a.ink.contains(b.ink)))
                    problems << QStringLiteral("%1 crosses the line of %2")
                                    .arg(NameOf(a.widget), NameOf(b.widget));
            } else if (!a.frame && i < j && a.ink.adjusted(-1, -1, 1, 1).intersects(b.ink)) {
                problems << QStringLiteral("%1 and %2 run into each other")
                                .arg(NameOf(a.widget), NameOf(b.widget));
            }
        }
    }
    return problems;
}

// The colours a frame draws its lines in: those of the middle of its edges, where no other
// control of the window lies, apart from the window's own grey.
QSet<QRgb> LineColours(QFrame* frame) {
    const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = frame->window()->palette().color(QPalette::Button).rgb();
    const int w = image.width();
    const int h = image.height();
    QSet<QRgb> colours;
    for (const int edge : {0, 1}) {
        colours << image.pixel(w / 2, edge) << image.pixel(w / 2, h - 1 - edge)
                << image.pixel(edge, h / 2) << image.pixel(w - 1 - edge, h / 2);
    }
    colours.remove(background);
    return colours;
}

// A case typed into a calculator as a user does, then calculated (unless it looks at what
// shows before).
struct Case {
    Calc calc;
    Texts typed;
    QStringList ticked; // check boxes and mode buttons clicked on, in this order
    QStringList shown;  // lines that must then show a text
    bool calculated = true;
    UnitSystem units = UnitSystem::Metric; // switched to after opening
};

// The system of units the test's windows open in, metric again afterwards for the next test.
struct UnitsInForce {
    explicit UnitsInForce(bool imperial) {
        MarivoApplication::instance()->setUnitSystem(imperial ? UnitSystem::Imperial
                                                              : UnitSystem::Metric);
    }
    ~UnitsInForce() { MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric); }
    UnitsInForce(const UnitsInForce&) = delete;
    UnitsInForce& operator=(const UnitsInForce&) = delete;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void mainWindow_data();
    void mainWindow();
    void calculators_data();
    void calculators();
    void heliairHint_data();
    void heliairHint();
    void mixCheck_data();
    void mixCheck();
    void blendingStation_data();
    void blendingStation();
};

void GeometryTest::mainWindow_data() {
    QTest::addColumn<Twin>("twin");
    AddTwins("main window", [](const QByteArray& name, Twin twin) { QTest::newRow(name) << twin; });
}

void GeometryTest::mainWindow() {
    QFETCH(Twin, twin);
    ProgramFixture f;
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    Press(twin == Twin::German ? main->RadioButton1 : main->RadioButton2);
    ProgramFixture::Settle();
    const QStringList problems = Overlaps(main);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

void GeometryTest::calculators_data() {
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<Case>("c");
    const Case cases[] = {
        {Calc::FillPlan, {}, {}, {}},
        // A target that does not add up: the composition message instead of a plan.
        {Calc::FillPlan, {{"Edit1", "41"}, {"Edit2", "60"}, {"Edit3", "0"}}, {}, {"Label33"}},
        {Calc::FillPlan,
         {{"Edit1", "41"}, {"Edit2", "60"}, {"Edit3", "0"}, {"ComboBox4", "-5"}},
         {},
         {"Label33"}},
        // Residual gas richer than the target: a step would need gas taken out.
        {Calc::FillPlan,
         {{"Edit1", "80"}, {"Edit2", "20"}, {"ComboBox4", "100"}, {"Edit4", "50"}, {"Edit5", "50"}},
         {},
         {"WarnungL"}},
        // A Heliair target above air's oxygen and a residual gas beyond it.
        {Calc::FillPlan, {{"Edit1", "30"}, {"ComboBox4", "150"}}, {"RadioButton2"}, {"WarnungL"}},
        // The Heliair hint, shown from picking the mode until the next Calculate.
        {Calc::FillPlan, {}, {"RadioButton2"}, {"Label34"}, false},
        {Calc::FillPlan, {{"ComboBox4", "100"}}, {"CheckBox2"}, {}},
        {Calc::FillPlan, {{"Edit1", "41"}, {"Edit2", "60"}}, {"CheckBox2"}, {"Label33"}},
        // Imperial units: the working pressure beside the capacity, psi and cu ft, the water
        // volume's line under the schedule; a negative step's warning; the accurate plan's note.
        {Calc::FillPlan, {}, {}, {"Wasser_L", "Analyse_L"}, true, UnitSystem::Imperial},
        {Calc::FillPlan,
         {{"Edit1", "80"},
          {"Edit2", "20"},
          {"ComboBox4", "1500"},
          {"Edit4", "50"},
          {"Edit5", "50"}},
         {},
         {"Wasser_L", "WarnungL"},
         true,
         UnitSystem::Imperial},
        {Calc::FillPlan,
         {{"ComboBox4", "1500"}},
         {"CheckBox2"},
         {"HinweisL"},
         true,
         UnitSystem::Imperial},
        {Calc::GasChoice, {}, {}, {"Aendert1L", "Dichte_L"}},
        // Every limit gives way: all five pieces of the change report.
        {Calc::GasChoice,
         {{"T_max_edit", "120"}, {"pO2min_CB", "0,5"}, {"Cns_maxCB", "5"}, {"GZ_Edit", "300"}},
         {"HeliAIrChB"},
         {"Aendert1L", "Dichte_L"}},
        {Calc::GasChoice, {{"pO2min_CB", "0,5"}, {"pO2max_CB", "0,4"}}, {}, {"WarnungL"}},
        // In feet: the longer captions and every piece of the report.
        {Calc::GasChoice,
         {{"T_max_edit", "400"}, {"pO2min_CB", "0,5"}, {"Cns_maxCB", "5"}, {"GZ_Edit", "300"}},
         {"HeliAIrChB"},
         {"Aendert1L", "Dichte_L"},
         true,
         UnitSystem::Imperial},
        {Calc::Correction, {}, {}, {}},
        {Calc::Correction, {{"Edit4", "20"}}, {}, {"WarnungL"}},
        {Calc::Correction,
         {{"Edit2", "-5"}, {"Edit3", "32"}, {"Edit4", "34"}},
         {"RadioButton2"},
         {"WarnungL"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const QByteArray name = QByteArray(c.calc == Calc::FillPlan    ? "fill plan "
                                           : c.calc == Calc::GasChoice ? "gas choice "
                                                                       : "mix correction ") +
                                QByteArray::number(n);
        AddTwins(name, [&](const QByteArray& row, Twin twin) { QTest::newRow(row) << twin << c; });
    }
}

void GeometryTest::calculators() {
    QFETCH(Twin, twin);
    QFETCH(Case, c);
    ProgramFixture f;
    struct Back {
        ~Back() { MarivoApplication::instance()->setUnitSystem(UnitSystem::Metric); }
    } back;
    FormWindow* w = Open(f, c.calc, twin);
    QVERIFY(w);
    MarivoApplication::instance()->setUnitSystem(c.units);
    for (const QString& name : c.ticked)
        Press(w->findChild<QAbstractButton*>(name));
    for (auto it = c.typed.begin(); it != c.typed.end(); ++it)
        QVERIFY2(TypeInto(w->findChild<QWidget*>(it.key()), it.value()), qPrintable(it.key()));
    if (c.calculated)
        Press(Of(f, c.calc, twin).calculate);
    ProgramFixture::Settle();
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join("\n")));
    for (const QString& line : c.shown)
        QVERIFY2(!Text(w, line).isEmpty(), qPrintable(line));
    const QStringList problems = Overlaps(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

void GeometryTest::heliairHint_data() {
    QTest::addColumn<Twin>("twin");
    AddTwins("Heliair hint",
             [](const QByteArray& name, Twin twin) { QTest::newRow(name) << twin; });
}

// Where the hint stands, no row of the window shows a frame's line: a line through it leaves
// its colours in every gap between the letters, far more than the letters' own smoothed
// edges could give.
void GeometryTest::heliairHint() {
    QFETCH(Twin, twin);
    ProgramFixture f;
    auto* w = static_cast<Tfp1Form*>(Open(f, Calc::FillPlan, twin));
    QVERIFY(w);
    Press(w->RadioButton2);
    ProgramFixture::Settle();
    QLabel* hint = w->Label34;
    QVERIFY(hint->isVisible() && !hint->text().isEmpty());
    QSet<QRgb> lines;
    for (QFrame* frame : w->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (frame->frameShape() != QFrame::NoFrame && frame->isVisible())
            lines |= LineColours(frame);
    QVERIFY(!lines.isEmpty());
    // The label takes the size of its text.
    const QRect text = hint->geometry();
    const QImage image = w->grab(text).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        int onLine = 0;
        for (int x = 0; x < image.width(); ++x)
            onLine += lines.contains(image.pixel(x, y));
        QVERIFY2(onLine < image.width() / 4,
                 qPrintable(QStringLiteral("row %1 of the hint has %2 of %3 pixels in a frame's "
                                           "colours")
                                .arg(y)
                                .arg(onLine)
                                .arg(image.width())));
    }
}

void GeometryTest::mixCheck_data() {
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Texts>("typed");
    // The defaults; a density above its limit with a warning line; the density fields without a
    // figure and a MOD beyond any dive, each in both systems of units, whose captions differ.
    const Texts cases[] = {
        {},
        {{"O2_Edit", "21"}, {"pO2max_CB", "1,6"}, {"pO2min_CB", "1,8"}},
        {{"O2_Edit", "0,32"}, {"Gastemp_Edit", "-30"}, {"Fuelldruck_Edit", "3000"}},
    };
    int n = 0;
    for (const Texts& typed : cases) {
        ++n;
        for (bool imperial : {false, true}) {
            const QByteArray name = QByteArray("mix check ") + QByteArray::number(n) +
                                    (imperial ? " imperial" : " metric");
            AddTwins(name, [&](const QByteArray& row, Twin twin) {
                QTest::newRow(row) << twin << imperial << typed;
            });
        }
    }
}

void GeometryTest::mixCheck() {
    QFETCH(Twin, twin);
    QFETCH(bool, imperial);
    QFETCH(Texts, typed);
    ProgramFixture f;
    const UnitsInForce units(imperial);
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    Press(twin == Twin::German ? main->RadioButton1 : main->RadioButton2);
    QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
    Tmc1Form* w =
        twin == Twin::German ? static_cast<Tmc1Form*>(f.program->mc1_f) : f.program->mc1e_f;
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (auto it = typed.begin(); it != typed.end(); ++it)
        QVERIFY2(TypeInto(w->findChild<QWidget*>(it.key()), it.value()), qPrintable(it.key()));
    Press(w->Pruefen_Button);
    ProgramFixture::Settle();
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join("\n")));
    const QStringList problems = Overlaps(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

void GeometryTest::blendingStation_data() {
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("imperial");
    for (bool imperial : {false, true})
        AddTwins(imperial ? "blending station imperial" : "blending station metric",
                 [&](const QByteArray& row, Twin twin) { QTest::newRow(row) << twin << imperial; });
}

// The station as it opens, and with its plan: the longest captions are the imperial ones.
void GeometryTest::blendingStation() {
    QFETCH(Twin, twin);
    QFETCH(bool, imperial);
    ProgramFixture f;
    const UnitsInForce units(imperial);
    Thf1_f* main = f.program->hf1_f;
    QVERIFY(ProgramFixture::Activate(main));
    Press(twin == Twin::German ? main->RadioButton1 : main->RadioButton2);
    QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
    Tbs1Form* w =
        twin == Twin::German ? static_cast<Tbs1Form*>(f.program->bs1_f) : f.program->bs1e_f;
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList problems = Overlaps(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    Press(w->Berechnen_Button);
    ProgramFixture::Settle();
    problems = Overlaps(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    // Everything fits the window at its design size, 1200 x 780, as on a screen of 1280 x 800.
    QVERIFY(QRect(0, 0, 1200, 780).contains(w->childrenRect()));
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    GeometryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "geometry_test.moc"
