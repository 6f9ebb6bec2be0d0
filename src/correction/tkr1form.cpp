/*
 * Builds the mix-correction window for either language and runs its calculation. The constructor
 * creates the controls, gives the labels placeholders and loads the default entries; FormActivate
 * later puts in the real texts. A click on Button1 takes the typed texts through EnteredTexts to
 * CalculateCorrection, whose outcome goes first to the warning line and then to ShowCalculation.
 * The two mix-check buttons send the same entries out through checkMix instead. A change of units
 * converts the fields in place and then relabels them.
 */
#include "tkr1form.h"

#include "correctioncalc.h"
#include "correctionfields.h"
#include "correctiontexts.h"
#include "correctionwarnings.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace marivo::ui {

namespace {

// Shared by the results and by the entries Edit2 to Edit4 and HeGemessen_Edit, so a change here
// alters both.
QFont ResultFont() {
    return DesignFont(Face::TimesNewRoman, 21, Bold);
}

} // namespace

Tkr1Form::Tkr1Form(Twin twin)
    : FormWindow(twin, QStringLiteral("gasfit"), {580, 497},
                 twin == Twin::German ? QPoint(173, 197) : QPoint(122, 72)) {
    // Beside the texts, the language changes only the object name, the window position and the
    // geometry of Label2 and Edit1; the rest of the layout is common.
    const bool de = twin == Twin::German;
    setObjectName(de ? QStringLiteral("kr1_f") : QStringLiteral("kr1e_f"));

    Label1 = Label("Label1", {296, 8, 135, 54}, DesignFont(Face::TimesNewRoman, 48, Bold | Italic));
    SetTextColor(Label1, QColor(0, 0, 128));
    Label2 = Label("Label2", {de ? 160 : 216, 80, 69, 28},
                   DesignFont(Face::TimesNewRoman, 24, Bold | Italic));
    Label3 = Label("Label3", {200, 200, 185, 17});
    Label4 = Label("Label4", {136, 248, 153, 25});
    Label5 = Label("Label5", {136, 296, 121, 25});
    Label6 = Label("Label6", {424, 296, 44, 16});
    Label7 = Label("Label7", {64, 400, 62, 24}, ResultFont());
    Label8 = Label("Label8", {64, 440, 62, 24}, ResultFont());
    Label9 = Label("Label9", {64, 480, 62, 24}, ResultFont());
    Label10 =
        Label("Label10", {104, 360, 74, 26}, DesignFont(Face::TimesNewRoman, 24, Bold | Underline));
    SetTextColor(Label10, QColor(128, 0, 0));
    Label11 = Label("Label11", {464, 440, 21, 16});
    Label13 = Label("Label13", {464, 400, 21, 16});
    Bevel1 = Bevel("Bevel1", {48, 352, 457, 169});
    Panel1 = Panel("Panel1", {80, 136, 673, 49});
    RadioButton1 = Radio("RadioButton1", {16, 16, 329, 17}, Panel1);
    RadioButton2 = Radio("RadioButton2", {352, 16, 316, 17}, Panel1);
    Edit1 = Edit("Edit1", de ? QRect(168, 200, 25, 24) : QRect(152, 200, 41, 24));
    Edit2 = Edit("Edit2", {72, 240, 57, 32}, ResultFont());
    Edit3 = Edit("Edit3", {72, 288, 57, 32}, ResultFont());
    Edit4 = Edit("Edit4", {360, 288, 57, 32}, ResultFont());
    Edit5 = Edit("Edit5", {376, 392, 81, 32}, ResultFont());
    Edit6 = Edit("Edit6", {376, 432, 81, 32}, ResultFont());
    Edit7 = Edit("Edit7", {376, 472, 113, 32}, ResultFont());
    Button1 = Button("Button1", {544, 400, 201, 113});
    Button2 = Button("Button2", {544, 352, 201, 33});
    // Below the result frame: the mix the correction leaves, then the warnings.
    Gemisch_L = Label("Gemisch_L", {48, 528, 0, 16}, DesignFont(Face::Arial, 13, Bold));
    SetLabelText(Gemisch_L, QString());
    WarnungL = WarningLine("WarnungL", {48, 552, 697, 0});
    // The analysed helium on the row of the fill pressure, in the free space before the
    // buttons, in the entries' font.
    HeGemessen_Edit = Edit("HeGemessen_Edit", {376, 240, 57, 32}, ResultFont());
    HeGemessen_L = Label("HeGemessen_L", {440, 248, 0, 16});
    SetLabelText(HeGemessen_L, FromUtf8(CorrectionWindowTextsOf(twin).HeGemessen_L));
    // Right of the nitrox and pressure rows, in free space.
    Gemessen_Button = Button("Gemessen_Button", {560, 200, 185, 25});
    Gewuenscht_Button = Button("Gewuenscht_Button", {560, 236, 185, 25});
    // FormActivate does not set the texts of these two buttons, Button1, Button2 or HeGemessen_L,
    // so they get their final texts in the constructor.
    Gemessen_Button->setText(FromUtf8(CorrectionWindowTextsOf(twin).Gemessen_Button));
    Gewuenscht_Button->setText(FromUtf8(CorrectionWindowTextsOf(twin).Gewuenscht_Button));
    // The entries, separator and units are read at the moment of the click, so the check sees what
    // is typed then and needs no calculation beforehand. The connections below keep their own
    // copies of this lambda, which therefore outlives the constructor.
    const auto check = [this](bool desired) {
        const MixEntries mix = CorrectionMixEntries(EnteredTexts(), desired, separator(), units());
        emit checkMix(FromUtf8(mix.o2), FromUtf8(mix.he), FromUtf8(mix.fillPressure));
    };
    connect(Gemessen_Button, &QPushButton::clicked, this, [check] { check(false); });
    connect(Gewuenscht_Button, &QPushButton::clicked, this, [check] { check(true); });

    // Design texts: placeholders until the first activation replaces them.
    for (QLabel* l :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10})
        SetLabelText(l, l->objectName());
    RadioButton1->setText(QStringLiteral("RadioButton1"));
    RadioButton2->setText(QStringLiteral("RadioButton2"));
    // Must follow the placeholder loop: Label4 then reads "Label4", which tells ShowUnits to leave
    // it for FormActivate. Label11 and Label13 are missing from that loop because they get their
    // unit symbol here.
    ShowUnits();
    // EnteredTexts looks at this button alone and takes unchecked to mean trimix, so this line
    // makes nitrox the starting mode.
    RadioButton1->setChecked(true);
    Button1->setText(FromUtf8(CorrectionWindowTextsOf(twin).Button1));
    Button2->setText(FromUtf8(CorrectionWindowTextsOf(twin).Button2));

    // The same field table serves the defaults here, the conversion in UnitsChanged and the
    // reading in EnteredTexts, which keeps the three in step.
    ShowFields(this, kCorrectionFields, CorrectionDefaults(twin, units(), separator()));

    setTabOrder(RadioButton1, RadioButton2);
    // The analysed helium comes after the last of the original entries and before the results,
    // although it was created later; the mix-check buttons close the chain.
    QWidget* order[] = {
        RadioButton2, Edit1, Edit2,   Edit3,   Edit4,           HeGemessen_Edit,  Edit5,
        Edit6,        Edit7, Button1, Button2, Gemessen_Button, Gewuenscht_Button};
    // Each call places one control directly after its predecessor, so the pairs must be linked
    // from front to back. The 13 controls need 12 calls; the bound i + 1 keeps order[i + 1] inside
    // the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The buttons speak their own texts; the mode buttons' texts have runs of blanks.
    SetAccessibleTexts({
        {Panel1, kCorrectionGermanSpoken.Panel1, kCorrectionEnglishSpoken.Panel1},
        {RadioButton1, kCorrectionGermanSpoken.RadioButton1, kCorrectionEnglishSpoken.RadioButton1},
        {RadioButton2, kCorrectionGermanSpoken.RadioButton2, kCorrectionEnglishSpoken.RadioButton2},
        {Edit1, kCorrectionGermanSpoken.Edit1, kCorrectionEnglishSpoken.Edit1},
        {Edit2, kCorrectionGermanSpoken.Edit2, kCorrectionEnglishSpoken.Edit2},
        {Edit3, kCorrectionGermanSpoken.Edit3, kCorrectionEnglishSpoken.Edit3},
        {Edit4, kCorrectionGermanSpoken.Edit4, kCorrectionEnglishSpoken.Edit4},
        {Edit5, kCorrectionGermanSpoken.Edit5, kCorrectionEnglishSpoken.Edit5},
        {Edit6, kCorrectionGermanSpoken.Edit6, kCorrectionEnglishSpoken.Edit6},
        {Edit7, kCorrectionGermanSpoken.Edit7, kCorrectionEnglishSpoken.Edit7},
        {HeGemessen_Edit, kCorrectionGermanSpoken.HeGemessen_Edit,
         kCorrectionEnglishSpoken.HeGemessen_Edit, HeGemessen_L},
    });

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    SetCalculateButton(Button1);
    SetResultControls({Edit5, Edit6, Edit7, Gemisch_L, WarnungL});
    SetAccessibleTexts(
        {{Gemisch_L, kCorrectionGermanSpoken.Gemisch_L, kCorrectionEnglishSpoken.Gemisch_L},
         {WarnungL, kCorrectionGermanSpoken.WarnungL, kCorrectionEnglishSpoken.WarnungL}});
}

// Running this again is harmless, as it only sets the same texts anew. Once it has run, Label4 no
// longer holds its placeholder and ShowUnits takes over its changes of unit.
void Tkr1Form::FormActivate() {
    const CorrectionWindowTexts& t = CorrectionWindowTextsOf(twin());
    SetLabelText(Label1, FromUtf8(kCorrectionTitle));
    SetLabelText(Label2, FromUtf8(t.Label2));
    SetLabelText(Label3, FromUtf8(t.Label3));
    // Label4 has a whole text of its own for each unit system, whereas Label11 and Label13 show
    // just the symbol.
    SetLabelText(Label4, FromUtf8(units() == UnitSystem::Metric ? t.Label4 : t.Label4Imperial));
    SetLabelText(Label5, FromUtf8(t.Label5));
    SetLabelText(Label6, FromUtf8(t.Label6));
    SetLabelText(Label7, FromUtf8(t.Label7));
    SetLabelText(Label8, FromUtf8(t.Label8));
    SetLabelText(Label9, FromUtf8(t.Label9));
    SetLabelText(Label10, FromUtf8(t.Label10));
    RadioButton1->setText(FromUtf8(t.RadioButton1));
    RadioButton2->setText(FromUtf8(t.RadioButton2));
    Maximise();
}

void Tkr1Form::ShowUnits() {
    // Despite its name, this holds the symbol of whichever pressure unit is in use, not
    // necessarily bar.
    const QString bar = FromUtf8(UnitSymbol(Quantity::CylinderPressure, units()));
    SetLabelText(Label11, bar);
    SetLabelText(Label13, bar);
    // The placeholder serves as the mark that no activation has happened yet. Changing the
    // placeholder in the constructor without changing this comparison would put the real text in
    // too early.
    if (Label4->text() != QLatin1String("Label4")) // once the activation has named it
        SetLabelText(Label4, FromUtf8(units() == UnitSystem::Metric
                                          ? CorrectionWindowTextsOf(twin()).Label4
                                          : CorrectionWindowTextsOf(twin()).Label4Imperial));
}

// The units in use have already changed when this runs: ShowUnits reads the new ones from units(),
// while `from` tells the conversion what the numbers in the fields still mean.
void Tkr1Form::UnitsChanged(UnitSystem from) {
    ConvertFields(this, kCorrectionFields, from);
    ShowUnits();
}

CorrectionTexts Tkr1Form::EnteredTexts() const {
    CorrectionTexts texts;
    ReadFields(this, kCorrectionFields, texts);
    // The mode comes from the radio buttons and not from the field table, so it is added after
    // ReadFields.
    texts.mode =
        RadioButton1->isChecked() ? GasCorrectionMode::ModeNitrox : GasCorrectionMode::ModeTrimix;
    return texts;
}

// Warnings and results are updated separately, because a failed calculation may still bring
// warnings that explain it, such as a topping gas with the measured content itself. A success
// without warnings also passes its empty list on, so that lines from an earlier calculation do not
// stay.
void Tkr1Form::Button1Click() {
    const auto out =
        CalculateCorrection(EnteredTexts(), twin(), separator(), Additions::On, units());
    // A failure leaves the last result's warnings, out of date, unless it brings its own.
    if (!out.failure || !out.warnings.empty())
        ShowWarnings(WarnungL, out.warnings, [this](const Warning& w) {
            // Warnings carry pressures in bar; passing the current units makes the line agree with
            // the symbols beside the fields.
            return CorrectionWarningText(w, twin(), separator(), units());
        });
    // Called after success and failure alike, with the failure handed over beside the texts to
    // show.
    ShowCalculation(out.shown, out.failure);
}

void Tkr1Form::Button2Click() {
    // In Qt this hides the window, and deletes it only if it has the delete-on-close attribute.
    close();
}

} // namespace marivo::ui
