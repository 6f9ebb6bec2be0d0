#include "thf1form.h"

#include "common/programtexts.h"
#include "shell/fonts.h"
#include "shell/formwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>

namespace marivo::ui {

namespace {

// Texts of the about block.
QString Q(std::string_view text) {
    return FromUtf8(text);
}
const QString kDescriptionDe = Q(kMainGermanTexts.Label6);
const QString kDescriptionEnChosen = Q(kMainEnglishTexts.Label6);
const QString kDescriptionEnActivated = Q(kMainEnglishActivatedDescription);
const QString kAuthorDe = Q(kMainGermanTexts.Label2);
const QString kAuthorEn = Q(kMainEnglishTexts.Label2);
const QString kTitle = Q(kProgramCopyright);
const QString kName = Q(kMainGermanTexts.Label3);
const QString kContactDe = Q(kMainGermanTexts.Label4);
const QString kContactEn = Q(kMainEnglishTexts.Label4);
const QString kNoticeDe = Q(kMainGermanTexts.Label5);
const QString kNoticeEn = Q(kMainEnglishTexts.Label5);

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                  const QColor& color) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    SetTextColor(label, color);
    return label;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

QAction* MakeAction(QObject* parent, const char* name, const QString& caption,
                    const QKeySequence& shortcut) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Reachable from every window of the program, as the menu of the main window.
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

} // namespace

Thf1_f::Thf1_f() {
    setObjectName(QStringLiteral("hf1_f"));
    setWindowTitle(Q(kProgramCaption));
    setFont(BaseFont());
    setGeometry(174, 75, 712, 508);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QColor black(Qt::black);
    Label1 = MakeLabel(client, "Label1", {243, 24, 287, 54},
                       DesignFont(Face::TimesNewRoman, 48, Bold | Italic), QColor(0, 0, 128));
    Label2 = MakeLabel(client, "Label2", {320, 424, 5, 24},
                       DesignFont(Face::TimesNewRoman, 21, Bold | Underline), black);
    Label3 = MakeLabel(client, "Label3", {324, 464, 5, 22},
                       DesignFont(Face::TimesNewRoman, 19, Bold), black);
    Label4 = MakeLabel(client, "Label4", {108, 496, 5, 22},
                       DesignFont(Face::TimesNewRoman, 19, Bold), black);
    Label5 = MakeLabel(client, "Label5", {192, 224, 3, 15},
                       DesignFont(Face::TimesNewRoman, 13, Bold), QColor(128, 0, 0));
    Label6 = MakeLabel(client, "Label6", {144, 80, 5, 24},
                       DesignFont(Face::TimesNewRoman, 21, Bold), black);
    Bevel1 = MakeBevel(client, "Bevel1", {56, 408, 681, 121});
    Bevel2 = MakeBevel(client, "Bevel2", {80, 112, 593, 89});
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(360, 160, 33, 33);
    Image1->setPixmap(QPixmap(QStringLiteral(":/marivo/32x32/apps/marivo.png")));
    Label7 = MakeLabel(client, "Label7", {264, 128, 223, 22},
                       DesignFont(Face::TimesNewRoman, 19, Bold), black);
    Label8 = MakeLabel(client, "Label8", {240, 464, 46, 19},
                       DesignFont(Face::TimesNewRoman, 16, Bold), black);
    RadioGroup1 = new QGroupBox(Q(kLanguageGroup), client);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(160, 344, 481, 49);
    RadioButton1 = new QRadioButton(Q(kGermanChoice), client);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(224, 368, 145, 17);
    RadioButton2 = new QRadioButton(Q(kEnglishChoice), client);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(424, 368, 145, 17);
    RadioButton1->setChecked(true);
    // The buttons are not inside the frame, so a screen reader would not say what they choose.
    for (QRadioButton* choice : {RadioButton1, RadioButton2})
        choice->setAccessibleDescription(Q(kLanguageGroupName));

    Label1->setText(Q(kProgramTitle));
    Label7->setText(Q(kProgramVersionLine));
    Label8->setText(QStringLiteral("Label8"));
    for (QLabel* label : {Label1, Label7, Label8})
        label->adjustSize();
    KeepControlsReachable(client);

    Gaswahl1 = MakeAction(this, "Gaswahl1", Q(kMenuGasChoice), Qt::CTRL | Qt::Key_G);
    blenda2 = MakeAction(this, "blenda2", Q(kMenuFillPlan), Qt::CTRL | Qt::Key_M);
    Mixkorrektur1 = MakeAction(this, "Mixkorrektur1", Q(kMenuCorrection), Qt::CTRL | Qt::Key_K);
    // Ctrl+T: no entry field uses it (unlike A, C, V, X, Z, Y, and K and U on X11).
    Mixpruefung1 = MakeAction(this, "Mixpruefung1", Q(kMenuMixCheck), Qt::CTRL | Qt::Key_T);
    // Ctrl+L: no entry field uses it either.
    Mischstation1 = MakeAction(this, "Mischstation1", Q(kMenuBlend), Qt::CTRL | Qt::Key_L);
    Beenden1 = MakeAction(this, "Beenden1", Q(kMenuClose), Qt::CTRL | Qt::Key_B);
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (QAction* action : menuActions())
        bar->addAction(action);
    Einheiten1 = new QMenu(this);
    Einheiten1->setObjectName(QStringLiteral("Einheiten1"));
    auto* systems = new QActionGroup(Einheiten1);
    systems->setExclusive(true);
    Metrisch1 = Einheiten1->addAction(QString());
    Metrisch1->setObjectName(QStringLiteral("Metrisch1"));
    Imperial1 = Einheiten1->addAction(QString());
    Imperial1->setObjectName(QStringLiteral("Imperial1"));
    for (QAction* choice : {Metrisch1, Imperial1}) {
        choice->setCheckable(true);
        systems->addAction(choice);
    }
    // Closing stays the last item of the bar.
    bar->insertMenu(Beenden1, Einheiten1);
    LabelUnitsMenu(Twin::German);
    auto* app = MarivoApplication::instance();
    ShowUnitSystem(app->unitSystem());
    connect(app, &MarivoApplication::unitSystemChanged, this,
            [this, app] { ShowUnitSystem(app->unitSystem()); });
    connect(Metrisch1, &QAction::triggered, this,
            Guarded([app] { app->setUnitSystem(UnitSystem::Metric); }));
    connect(Imperial1, &QAction::triggered, this,
            Guarded([app] { app->setUnitSystem(UnitSystem::Imperial); }));

    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(Gaswahl1, &QAction::triggered, this, Guarded([this] { Gaswahl1Click(); }));
    connect(blenda2, &QAction::triggered, this, Guarded([this] { blenda2Click(); }));
    connect(Mixkorrektur1, &QAction::triggered, this, Guarded([this] { Mixkorrektur1Click(); }));
    connect(Mixpruefung1, &QAction::triggered, this, Guarded([this] { Mixpruefung1Click(); }));
    connect(Mischstation1, &QAction::triggered, this, Guarded([this] { Mischstation1Click(); }));
    connect(Beenden1, &QAction::triggered, this, Guarded([this] { Beenden1Click(); }));
}

QList<QAction*> Thf1_f::menuActions() const {
    return {Gaswahl1, blenda2, Mixkorrektur1, Mixpruefung1, Mischstation1, Beenden1};
}

// One column of the about block's table: what a handler writes, nullptr where the label keeps
// its text.
struct AboutColumn {
    char language;
    const QString* Label6;
    const QString* Label2;
    const QString* Label8;
    const QString* Label3;
    const QString* Label4;
    const QString* Label5;
};

const AboutColumn kActivationGerman{'d',    &kDescriptionDe, &kAuthorDe, &kTitle,
                                    &kName, &kContactDe,     &kNoticeDe};
const AboutColumn kGermanChosen{'d',    &kDescriptionDe, &kAuthorDe, nullptr,
                                &kName, &kContactDe,     &kNoticeDe};
const AboutColumn kEnglishChosen{'e',    &kDescriptionEnChosen, &kAuthorEn, nullptr,
                                 &kName, &kContactEn,           &kNoticeEn};
const AboutColumn kActivationEnglish{
    'e', &kDescriptionEnActivated, &kAuthorEn, nullptr, &kName, &kContactEn, nullptr};

void Thf1_f::LabelUnitsMenu(Twin twin) {
    const UnitsChoiceTexts& t = UnitsChoiceTextsOf(twin);
    Einheiten1->setTitle(Q(t.caption));
    Metrisch1->setText(Q(t.metric));
    Imperial1->setText(Q(t.imperial));
}

void Thf1_f::ShowUnitSystem(UnitSystem units) {
    (units == UnitSystem::Imperial ? Imperial1 : Metrisch1)->setChecked(true);
}

void Thf1_f::Apply(const AboutColumn& column) {
    languageCode_ = column.language;
    LabelUnitsMenu(column.language == 'e' ? Twin::English : Twin::German);
    const std::pair<QLabel*, const QString*> writes[] = {
        {Label6, column.Label6}, {Label2, column.Label2}, {Label8, column.Label8},
        {Label3, column.Label3}, {Label4, column.Label4}, {Label5, column.Label5}};
    for (const auto& [label, text] : writes)
        if (text)
            SetLabelText(label, *text);
    KeepControlsReachable(centralWidget());
}

void Thf1_f::FormActivate() {
    if (RadioButton1->isChecked())
        Apply(kActivationGerman);
    if (RadioButton2->isChecked())
        Apply(kActivationEnglish);
}

void Thf1_f::RadioButton1Click() {
    Apply(kGermanChosen);
}

void Thf1_f::RadioButton2Click() {
    Apply(kEnglishChosen);
}

void Thf1_f::ShowCalculator(QWidget* german, QWidget* english) {
    if (languageCode_ == 'd' && german)
        ShowWindow(german);
    if (languageCode_ == 'e' && english)
        ShowWindow(english);
}

void Thf1_f::Gaswahl1Click() {
    ShowCalculator(windows_.gw1_f, windows_.gw1e_f);
}
void Thf1_f::blenda2Click() {
    ShowCalculator(windows_.fp1_f, windows_.fp1e_f);
}
void Thf1_f::Mixkorrektur1Click() {
    ShowCalculator(windows_.kr1_f, windows_.kr1e_f);
}
void Thf1_f::Mixpruefung1Click() {
    ShowCalculator(windows_.mc1_f, windows_.mc1e_f);
}
void Thf1_f::Mischstation1Click() {
    ShowCalculator(windows_.bs1_f, windows_.bs1e_f);
}
void Thf1_f::Beenden1Click() {
    close();
}

void Thf1_f::closeEvent(QCloseEvent* event) {
    // Whichever way the main window closes, the program ends.
    event->accept();
    QCoreApplication::quit();
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/marivo/%1x%1/apps/marivo.png").arg(size), QSize(size, size));
    return icon;
}

void ShowWindow(QWidget* window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace marivo::ui
