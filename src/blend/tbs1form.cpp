/*
 * Builds the blending station window at fixed pixel positions and runs its calculation, printing
 * and hand-over to the mix check. The fields are gathered as plain text and passed to
 * CalculateBlend; the outcome is kept in last_ and warningLines_ and shown in the result controls.
 * Printing and the mix check calculate again first and then work from that kept state, so they
 * match the fields as they stand. Several tables in the constructor and in ShowUnits are paired
 * purely by index and have to keep the same order.
 */
#include "tbs1form.h"

#include "blendwindowtexts.h"
#include "common/calendardate.h"
#include "print/printout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace marivo::ui {

namespace {

constexpr QSize kLabel{0, 16}; // labels take the size of their text
constexpr int kLeft = 24;
constexpr int kEntryHeight = 24;

// The cylinder's entries: five columns, three rows.
constexpr int kCylinderPitch = 156;
// Tops of the entry fields; each caption stands 18 pixels higher.
constexpr int kCylinderRows[] = {88, 140, 192};

// The source grid.
constexpr int kSourceHeads = 254;
constexpr int kSourceTop = 290;
// Both grids use this pitch and have room for six rows. In the source grid the sixth ends at 290 +
// 5 * 26 + 24 = 444, above the heading at 454; in the step grid it ends at 672, above the lines at
// 684. A seventh would overlap in both.
constexpr int kRowPitch = 26;
// Position in pixels, shared by a column's head and its fields so that they line up.
struct Column {
    int left, width;
};
constexpr Column kSourceO2{48, 48}, kSourceHe{108, 48}, kSourcePressure{168, 64},
    kSourceMaximum{248, 64}, kSourceVolume{340, 64}, kSourceBoost{464, 20}, kSourceMinimum{524, 64},
    kSourcePrice{620, 72};

// The step grid.
constexpr int kStepHeads = 482;
constexpr int kStepTop = 518;
// Runs parallel to kStepFields and to the captions in ShowUnits: the third entry, 88 wide at 256,
// is "Freigas". A new column needs an entry in all three.
constexpr Column kStepColumns[] = {{24, 128},  {160, 88}, {256, 88}, {352, 88},
                                   {448, 176}, {632, 80}, {720, 300}};
// Parts of object names: "Kosten" gives the head "Kosten_H" and the fields "Schritt1_Kosten",
// "Schritt2_Kosten" and so on.
constexpr const char* kStepFields[] = {"Quelle",  "FuellenBis", "Freigas", "BankDanach",
                                       "Analyse", "Kosten",     "Ideal"};

// The right column: buttons, then the totals.
constexpr int kRight = 830;
constexpr int kRightWidth = 346;
constexpr int kTotalsTop = 160;
constexpr int kTotalsCaption = 150;
// 830 + 150 + 6 = 986, which leaves 190 pixels for the figures up to the column's right edge at
// 1176.
constexpr int kTotalsValue = kRight + kTotalsCaption + 6;
// Each with its caption's place in BlendResultCaptions.
constexpr std::pair<const char*, std::size_t> kTotals[] = {
    {"Enddruck_L", 3}, {"Endmix_L", 4}, {"MOD_L", 5},   {"END_L", 6},
    {"Dichte_L", 7},   {"Kosten_L", 1}, {"Banken_L", 2}};

// Below the steps: the answer, the line on ideal gas, the warnings.
constexpr int kLinesTop = 684;
constexpr int kLinesWidth = 1150;

QString Q(std::string_view text) {
    return FromUtf8(text);
}

// Grid heads are broken over two lines to fit narrow columns. An accessible name is a single
// phrase, so "Druck\n(bar)" becomes "Druck (bar)".
QString OneLine(const std::string& caption) {
    return Q(caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

std::string S(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Setting a line edit's text moves the cursor to the end and clears its undo history, so a field
// whose text already matches is left alone.
void SetText(QLineEdit* edit, const std::string& text) {
    if (edit->text() != Q(text))
        edit->setText(Q(text));
}

// Lays labels out one below the other from `top`, each as tall as its text at the label's
// width; empty ones take no room.
int Stack(const std::vector<QLabel*>& labels, int top) {
    // With top at 684 and a first label 16 high, the next one goes to 704. An empty label is set
    // to height 0 and leaves top where it is. The width has to be right beforehand, because the
    // wrapped height is computed from it.
    for (QLabel* label : labels) {
        const int height = label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
        label->move(label->x(), top);
        label->resize(label->width(), height);
        if (height > 0)
            top += height + 4;
    }
    return top;
}

} // namespace

// Creates the controls first, then fills in their texts, and only then sets the tab order and
// connects the buttons. ShowTexts and ShowUnits go through the member pointers and the caption
// lists, so they cannot run before all of these are filled.
Tbs1Form::Tbs1Form(Twin twin)
    : FormWindow(twin, Q(BlendWindowTextsOf(twin).caption), {1200, 780}, {60, 30}) {
    const BlendWindowTexts& t = BlendWindowTextsOf(twin);
    setObjectName(twin == Twin::German ? QStringLiteral("bs1_f") : QStringLiteral("bs1e_f"));
    const QFont heading = DesignFont(Face::TimesNewRoman, 19, Bold);

    Titel_L = Label("Titel_L", {{kLeft, 4}, kLabel}, DesignFont(Face::TimesNewRoman, 27, Bold));
    SetTextColor(Titel_L, QColor(0, 0, 128));
    Flasche_L = Label("Flasche_L", {{kLeft, 40}, kLabel}, heading);
    Quellen_L = Label("Quellen_L", {{kLeft, 226}, kLabel}, heading);
    Schritte_L = Label("Schritte_L", {{kLeft, 454}, kLabel}, heading);
    Ergebnis_L = Label("Ergebnis_L", {{kRight, 132}, kLabel}, heading);
    SetTextColor(Ergebnis_L, QColor(128, 0, 0));

    // The cylinder: where each entry stands, by column and row.
    struct Place {
        // Address of the member pointer, so that the loop below can store the new field in the
        // member itself.
        QLineEdit** edit;
        const char* name;
        int column, row;
    };
    // The order of this table becomes the order of cylinderCaptions_, which ShowUnits matches by
    // index with its own list of captions.
    const Place cylinder[] = {
        {&Volume_Edit, "Volume_Edit", 0, 0},
        {&WorkingPressure_Edit, "WorkingPressure_Edit", 1, 0},
        {&TestPressure_Edit, "TestPressure_Edit", 2, 0},
        {&FillTemperature_Edit, "FillTemperature_Edit", 3, 0},
        {&SettledTemperature_Edit, "SettledTemperature_Edit", 4, 0},
        {&StartPressure_Edit, "StartPressure_Edit", 0, 1},
        {&StartO2_Edit, "StartO2_Edit", 1, 1},
        {&StartHe_Edit, "StartHe_Edit", 2, 1},
        {&TargetPressure_Edit, "TargetPressure_Edit", 0, 2},
        {&TargetO2_Edit, "TargetO2_Edit", 1, 2},
        {&TargetHe_Edit, "TargetHe_Edit", 2, 2},
        {&ToleranceO2_Edit, "ToleranceO2_Edit", 3, 2},
        {&ToleranceHe_Edit, "ToleranceHe_Edit", 4, 2},
    };
    for (const Place& p : cylinder) {
        // StartHe_Edit, in column 2 and row 1, lands at 24 + 2 * 156 = 336 across and 140 down.
        const int left = kLeft + p.column * kCylinderPitch;
        const int top = kCylinderRows[p.row];
        *p.edit = Edit(p.name, {left, top, 64, kEntryHeight});
        // "Volume_Edit" gets the caption "Volume_L". Each name in the table must contain "_Edit",
        // otherwise find gives npos and replace throws.
        const std::string caption =
            std::string(p.name).replace(std::string(p.name).find("_Edit"), 5, "_L");
        cylinderCaptions_.push_back({Label(caption.c_str(), {{left, top - 18}, kLabel}), *p.edit});
    }
    {
        // The order takes columns 3 and 4 of the middle row, which the table above leaves free; at
        // 160 pixels it is wider than one column.
        const int left = kLeft + 3 * kCylinderPitch;
        const int top = kCylinderRows[1];
        Order_L = Label("Order_L", {{left, top - 18}, kLabel});
        Order_CB =
            Combo("Order_CB", {left, top, 160, kEntryHeight}, FromUtf8(BlendOrderItems(twin)));
        SetLabelText(Order_L, Q(t.order));
        Order_L->setBuddy(Order_CB);
        // A choice of two: picked, not typed.
        Order_CB->lineEdit()->setReadOnly(true);
    }

    // The sources: a row each.
    const std::pair<const char*, Column> heads[] = {
        {"O2_H", kSourceO2},       {"He_H", kSourceHe},          {"Druck_H", kSourcePressure},
        {"Max_H", kSourceMaximum}, {"Volumen_H", kSourceVolume}, {"Booster_H", {452, 0}},
        {"Min_H", kSourceMinimum}, {"Preis_H", kSourcePrice}};
    // The heads are stored in the order in which ShowUnits lists their captions. "Booster" starts
    // 12 pixels left of its check box, as the word is wider than the box.
    for (const auto& [name, column] : heads)
        sourceHeads_.push_back(Label(name, {{column.left, kSourceHeads}, kLabel}));
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        const int top = kSourceTop + static_cast<int>(i) * kRowPitch;
        // Names come from SourceControl, by row and entry, so the eight controls of a row differ
        // only in the entry's part.
        const auto edit = [&](std::string_view entry, Column c) {
            return Edit(SourceControl(i, entry).c_str(), {c.left, top, c.width, kEntryHeight});
        };
        SourceRow& row = sources[i];
        row.number =
            Label(("Quelle" + std::to_string(i + 1) + "_L").c_str(), {{kLeft, top + 4}, kLabel});
        SetLabelText(row.number,
                     Q(t.source).replace(QStringLiteral("{n}"), QString::number(i + 1)));
        row.o2 = edit("O2", kSourceO2);
        row.he = edit("He", kSourceHe);
        row.pressure = edit("Druck", kSourcePressure);
        row.maximum = edit("Max", kSourceMaximum);
        row.volume = edit("Volumen", kSourceVolume);
        row.boost = Check(SourceControl(i, "Booster").c_str(),
                          {kSourceBoost.left, top + 3, kSourceBoost.width, 18});
        row.minimum = edit("Min", kSourceMinimum);
        row.price = edit("Preis", kSourcePrice);
    }

    // The steps: a row each, read only.
    for (std::size_t c = 0; c < std::size(kStepColumns); ++c)
        stepHeads_.push_back(Label((std::string(kStepFields[c]) + "_H").c_str(),
                                   {{kStepColumns[c].left, kStepHeads}, kLabel}));
    // Gathers every control that shows a result: step fields, totals, answer, ideal gas line and
    // warnings. It is handed to SetResultControls once complete.
    std::vector<QWidget*> results;
    // There are as many step rows as source rows.
    for (int i = 0; i < static_cast<int>(kBlendSourceRows); ++i) {
        const int top = kStepTop + i * kRowPitch;
        for (std::size_t c = 0; c < std::size(kStepColumns); ++c) {
            const std::string name =
                "Schritt" + std::to_string(i + 1) + "_" + std::string(kStepFields[c]);
            QLineEdit* step = Edit(
                name.c_str(), {kStepColumns[c].left, top, kStepColumns[c].width, kEntryHeight});
            step->setReadOnly(true);
            results.push_back(step);
        }
    }
    // The fill-to reading is what the blender watches the gauge for.
    for (int i = 0; i < static_cast<int>(kBlendSourceRows); ++i) {
        QFont bold = font();
        bold.setBold(true);
        // The field is found by the name built in the loop above. If "FuellenBis" is renamed in
        // kStepFields, it must be renamed here too, or findChild returns null and the call on it
        // crashes.
        findChild<QLineEdit*>(QStringLiteral("Schritt%1_FuellenBis").arg(i + 1))->setFont(bold);
    }

    Berechnen_Button = Button("Berechnen_Button", {kRight, 40, 166, 52});
    Schliessen_Button = Button("Schliessen_Button", {kRight + 180, 40, 166, 24});
    Mix_Button = Button("Mix_Button", {kRight + 180, 68, 166, 24});
    Drucken_Button = Button("Drucken_Button", {kRight, 100, 166, 24});
    PDF_Button = Button("PDF_Button", {kRight + 180, 100, 166, 24});

    const std::vector<std::string> captions = BlendResultCaptions(twin, separator());
    // The second value indexes `captions`, so BlendResultCaptions must return at least eight
    // entries. Costs and banks, at 1 and 2, are placed last here although they come earlier in
    // that list.
    for (const auto& [name, caption] : kTotals) {
        // Swaps the last two characters: "Enddruck_L" holds the figure and "Enddruck_C" its
        // caption. Names in kTotals therefore have to end in "_L".
        const std::string captionName =
            std::string(name).replace(std::string(name).size() - 2, 2, "_C");
        // Created with no height and all at the same top; ArrangeLines gives each pair its place
        // once the texts are known.
        QLabel* label = Label(captionName.c_str(), {kRight, kTotalsTop, kTotalsCaption, 0});
        label->setWordWrap(true);
        label->setText(Q(captions[caption]));
        QLabel* total =
            Label(name, {kTotalsValue, kTotalsTop, kRight + kRightWidth - kTotalsValue, 0});
        total->setWordWrap(true);
        for (QLabel* l : {label, total})
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setBuddy(total);
        totals_.push_back({label, total});
        results.push_back(total);
    }
    answer_ =
        Label("Antwort_L", {kLeft, kLinesTop, kLinesWidth, 0}, DesignFont(Face::Arial, 13, Bold));
    answer_->setWordWrap(true);
    SetTextColor(answer_, QColor(128, 0, 0));
    // Not kept in a member: ArrangeLines looks it up by the name "Ideal_L".
    QLabel* ideal = Label("Ideal_L", {kLeft, kLinesTop, kLinesWidth, 0});
    ideal->setWordWrap(true);
    WarnungL = WarningLine("WarnungL", {kLeft, kLinesTop, kLinesWidth, 0});
    results.push_back(answer_);
    results.push_back(ideal);
    results.push_back(WarnungL);

    SetLabelText(Titel_L, Q(t.title));
    SetLabelText(Flasche_L, Q(t.cylinderHeading));
    SetLabelText(Quellen_L, Q(t.sourcesHeading));
    SetLabelText(Schritte_L, Q(t.resultsHeading));
    SetLabelText(Ergebnis_L, Q(t.totalsHeading));
    Berechnen_Button->setText(Q(t.calculateButton));
    Drucken_Button->setText(Q(t.printButton));
    PDF_Button->setText(Q(t.pdfButton));
    Mix_Button->setText(Q(t.mixButton));
    Schliessen_Button->setText(Q(t.closeButton));

    ShowTexts(BlendDefaults(twin, separator(), units()));
    ShowUnits();

    // The tab order is set explicitly because it differs from the order of creation: Order_CB is
    // made after all the cylinder's entries but is reached before the target. The read-only step
    // fields are not part of this chain.
    std::vector<QWidget*> order;
    for (QLineEdit* e : {Volume_Edit, WorkingPressure_Edit, TestPressure_Edit, FillTemperature_Edit,
                         SettledTemperature_Edit, StartPressure_Edit, StartO2_Edit, StartHe_Edit})
        order.push_back(e);
    order.push_back(Order_CB);
    for (QLineEdit* e :
         {TargetPressure_Edit, TargetO2_Edit, TargetHe_Edit, ToleranceO2_Edit, ToleranceHe_Edit})
        order.push_back(e);
    for (const SourceRow& row : sources)
        for (QWidget* w :
             std::initializer_list<QWidget*>{row.o2, row.he, row.pressure, row.maximum, row.volume,
                                             row.boost, row.minimum, row.price})
            order.push_back(w);
    for (QWidget* w : {Berechnen_Button, Drucken_Button, PDF_Button, Mix_Button, Schliessen_Button})
        order.push_back(w);
    // Links each control to its successor; writing the test as i + 1 < size also avoids an
    // unsigned wrap on an empty list.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(Berechnen_Button, &QPushButton::clicked, this,
            Guarded([this] { Berechnen_ButtonClick(); }));
    connect(Schliessen_Button, &QPushButton::clicked, this, [this] { close(); });
    connect(Drucken_Button, &QPushButton::clicked, this, Guarded([this] { PrintSheet(false); }));
    connect(PDF_Button, &QPushButton::clicked, this, Guarded([this] { PrintSheet(true); }));
    // Calculates first, so the mix check receives the mix of the present entries and not that of
    // an earlier run.
    connect(Mix_Button, &QPushButton::clicked, this, Guarded([this] {
                Berechnen_ButtonClick();
                // last_ is empty after a failed calculation, and a successful one can still have
                // no steps. In both cases no signal is sent.
                if (!last_ || last_->plan.steps.empty())
                    return;
                const MixEntries mix = BlendMixEntries(*last_, separator(), units());
                emit checkMix(Q(mix.o2), Q(mix.he), Q(mix.fillPressure));
            }));
    SetCalculateButton(Berechnen_Button);
    SetResultControls(results);
    OfferPlan();
}

void Tbs1Form::FormActivate() {
    Maximise();
}

// Counterpart of ReadTexts. A switch of units sends every entry through both, so a new field must
// be added to each, or it loses its text at the next switch.
void Tbs1Form::ShowTexts(const BlendTexts& texts) {
    for (const auto& [edit, text] :
         std::initializer_list<std::pair<QLineEdit*, const std::string*>>{
             {Volume_Edit, &texts.Volume_Edit},
             {WorkingPressure_Edit, &texts.WorkingPressure_Edit},
             {TestPressure_Edit, &texts.TestPressure_Edit},
             {StartPressure_Edit, &texts.StartPressure_Edit},
             {StartO2_Edit, &texts.StartO2_Edit},
             {StartHe_Edit, &texts.StartHe_Edit},
             {TargetO2_Edit, &texts.TargetO2_Edit},
             {TargetHe_Edit, &texts.TargetHe_Edit},
             {TargetPressure_Edit, &texts.TargetPressure_Edit},
             {FillTemperature_Edit, &texts.FillTemperature_Edit},
             {SettledTemperature_Edit, &texts.SettledTemperature_Edit},
             {ToleranceO2_Edit, &texts.ToleranceO2_Edit},
             {ToleranceHe_Edit, &texts.ToleranceHe_Edit}})
        SetText(edit, *text);
    Order_CB->setCurrentIndex(texts.order == blend::Order::Listed ? 1 : 0);
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        const BlendSourceTexts& s = texts.sources[i];
        const SourceRow& row = sources[i];
        SetText(row.o2, s.O2);
        SetText(row.he, s.He);
        SetText(row.pressure, s.Pressure);
        SetText(row.maximum, s.Maximum);
        SetText(row.volume, s.Volume);
        SetText(row.minimum, s.Minimum);
        SetText(row.price, s.Price);
        row.boost->setChecked(s.Boost);
    }
}

// Takes the texts as typed, without checking them; unreadable input is left for CalculateBlend to
// judge.
BlendTexts Tbs1Form::ReadTexts() const {
    BlendTexts texts;
    texts.Volume_Edit = S(Volume_Edit);
    texts.WorkingPressure_Edit = S(WorkingPressure_Edit);
    texts.TestPressure_Edit = S(TestPressure_Edit);
    texts.StartPressure_Edit = S(StartPressure_Edit);
    texts.StartO2_Edit = S(StartO2_Edit);
    texts.StartHe_Edit = S(StartHe_Edit);
    texts.TargetO2_Edit = S(TargetO2_Edit);
    texts.TargetHe_Edit = S(TargetHe_Edit);
    texts.TargetPressure_Edit = S(TargetPressure_Edit);
    texts.FillTemperature_Edit = S(FillTemperature_Edit);
    texts.SettledTemperature_Edit = S(SettledTemperature_Edit);
    texts.ToleranceO2_Edit = S(ToleranceO2_Edit);
    texts.ToleranceHe_Edit = S(ToleranceHe_Edit);
    // Any index other than 1 counts as automatic, including -1, which a combo box gives when
    // nothing is selected.
    texts.order = Order_CB->currentIndex() == 1 ? blend::Order::Listed : blend::Order::Automatic;
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        const SourceRow& row = sources[i];
        BlendSourceTexts& s = texts.sources[i];
        s.O2 = S(row.o2);
        s.He = S(row.he);
        s.Pressure = S(row.pressure);
        s.Maximum = S(row.maximum);
        s.Volume = S(row.volume);
        s.Minimum = S(row.minimum);
        s.Price = S(row.price);
        s.Boost = row.boost->isChecked();
    }
    return texts;
}

// Writes the captions for the current unit system and gives the fields matching accessible names.
// It leaves the entries alone; UnitsChanged converts those.
void Tbs1Form::ShowUnits() {
    const BlendCaptions c = BlendCaptionsOf(twin(), units());
    // Pointers into the local `c`, valid only within this call. The thirteen entries follow the
    // constructor's cylinder table.
    const std::string* cylinder[] = {&c.volume,
                                     &c.workingPressure,
                                     &c.testPressure,
                                     &c.fillTemperature,
                                     &c.settledTemperature,
                                     &c.startPressure,
                                     &c.startO2,
                                     &c.startHe,
                                     &c.targetPressure,
                                     &c.targetO2,
                                     &c.targetHe,
                                     &c.toleranceO2,
                                     &c.toleranceHe};
    // The loop runs to the size of the stored list and does not check the array, so a field added
    // only in the constructor would read past its end.
    for (std::size_t i = 0; i < cylinderCaptions_.size(); ++i) {
        SetLabelText(cylinderCaptions_[i].caption, Q(*cylinder[i]));
        cylinderCaptions_[i].caption->setBuddy(cylinderCaptions_[i].edit);
        cylinderCaptions_[i].edit->setAccessibleName(OneLine(*cylinder[i]));
    }
    const std::string* heads[] = {&c.o2,           &c.he,    &c.pressure, &c.maximum,
                                  &c.sourceVolume, &c.boost, &c.minimum,  &c.price};
    for (std::size_t i = 0; i < sourceHeads_.size(); ++i)
        SetLabelText(sourceHeads_[i], Q(*heads[i]));
    for (const SourceRow& row : sources) {
        // Grid fields have no caption of their own, so the name is put together from heading, row
        // and column head, for example "Sources 2: O2 (%)".
        const QString number = row.number->text() + QStringLiteral(": ");
        const std::pair<QWidget*, const std::string*> named[] = {{row.o2, &c.o2},
                                                                 {row.he, &c.he},
                                                                 {row.pressure, &c.pressure},
                                                                 {row.maximum, &c.maximum},
                                                                 {row.volume, &c.sourceVolume},
                                                                 {row.boost, &c.boost},
                                                                 {row.minimum, &c.minimum},
                                                                 {row.price, &c.price}};
        for (const auto& [control, caption] : named)
            control->setAccessibleName(Q(std::string(BlendWindowTextsOf(twin()).sourcesHeading)) +
                                       QLatin1Char(' ') + number + OneLine(*caption));
    }
    // Same order as kStepFields, from which stepHeads_ was filled.
    const std::string* steps[] = {&c.stepSource, &c.fillTo, &c.freeGas, &c.bankAfter,
                                  &c.readings,   &c.cost,   &c.ideal};
    for (std::size_t i = 0; i < stepHeads_.size(); ++i)
        SetLabelText(stepHeads_[i], Q(*steps[i]));
}

// The entries are converted and the results left as they were, greyed: they are those of the
// entries before.
void Tbs1Form::UnitsChanged(UnitSystem from) {
    // The fields still hold figures in `from`, while units() already gives the new system. last_
    // and warningLines_ stay those of the earlier calculation; the buttons that use them calculate
    // again before doing so.
    ShowTexts(ConvertedBlendTexts(ReadTexts(), from, units(), separator()));
    ShowUnits();
    MarkResultsOutOfDate();
}

// Places the totals and the lines below the steps according to the texts they now hold, so it has
// to run after those texts or the window's fonts change.
void Tbs1Form::ArrangeLines() {
    // A caption shows beside its figure only once there is one.
    int top = kTotalsTop;
    for (const auto& [caption, total] : totals_) {
        // The width is restored first, because the height below is measured at the label's current
        // width.
        total->resize(kRight + kRightWidth - kTotalsValue, total->height());
        const bool shown = !total->text().isEmpty();
        caption->setVisible(shown);
        // The taller of caption and figure sets the row: with a caption of 32 and a figure of 16,
        // the next row starts at 160 + 32 + 4 = 196. A total without text is given no height and
        // moves nothing down.
        const int height = shown ? std::max(caption->heightForWidth(kTotalsCaption),
                                            total->heightForWidth(total->width()))
                                 : 0;
        caption->setGeometry(kRight, top, kTotalsCaption, height);
        total->setGeometry(kTotalsValue, top, total->width(), height);
        if (shown)
            top += height + 4;
    }
    std::vector<QLabel*> lines{answer_, findChild<QLabel*>(QStringLiteral("Ideal_L")), WarnungL};
    // Stack reads each label's width, so all three get the full width beforehand.
    for (QLabel* line : lines)
        line->resize(kLinesWidth, line->height());
    Stack(lines, kLinesTop);
}

// The one place where last_ and warningLines_ are set. Printing and the mix check call it
// directly, so they show the same results and messages as the button.
void Tbs1Form::Berechnen_ButtonClick() {
    const auto out = CalculateBlend(ReadTexts(), twin(), separator(), units());
    warningLines_.clear();
    // Dropping the old plan on failure keeps an earlier result from being printed or handed on
    // under entries that no longer give it.
    if (out.failure)
        last_.reset();
    else {
        last_ = out.values;
        // The warnings are put into words once and kept, so the fill sheet carries the same
        // sentences as the window.
        for (const Warning& w : out.warnings)
            warningLines_.push_back(BlendWarningText(w, twin(), separator(), units()));
        ShowLines(WarnungL, FromUtf8(warningLines_));
    }
    // Comes after last_ is settled, since the buttons' state is derived from it.
    OfferPlan();
    ShowCalculation(out.shown, out.failure);
}

// The buttons that need a plan: offered once there is one.
void Tbs1Form::OfferPlan() {
    // Both parts are needed: last_ may hold values whose plan has no steps, and then there is
    // nothing to print or check. Before the first calculation the buttons are off as well.
    const bool plan = last_ && !last_->plan.steps.empty();
    for (QPushButton* button : {Drucken_Button, PDF_Button, Mix_Button})
        button->setEnabled(plan);
}

// The sheet of the plan as the fields stand: calculated first, as the button does, so that
// sheet and window agree.
void Tbs1Form::PrintSheet(bool toPdf) {
    Berechnen_ButtonClick();
    // The button may have been enabled by an earlier plan, so the fresh outcome is tested again.
    if (!last_ || last_->plan.steps.empty())
        return;
    const QDate today = QDate::currentDate();
    const FillSheet sheet =
        BlendFillSheet(*last_, warningLines_, twin(), separator(), units(),
                       DateText({today.year(), today.month(), today.day()}, twin()));
    // The paper follows the system's locale, not the language of the window.
    const print::Paper paper = print::PaperOf(QLocale::system());
    if (toPdf) {
        // Suggests the sheet's title as the file name. A slash would be taken for a folder, so a
        // title with "18/45" is offered with "18-45".
        const QString path = QFileDialog::getSaveFileName(
            this, PDF_Button->text(),
            Q(sheet.title).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf"),
            QStringLiteral("PDF (*.pdf)"));
        QString error;
        // An empty path means the dialog was cancelled: the test stops there, nothing is written
        // and no message appears. A failed write is reported with the path and the reason.
        if (!path.isEmpty() && !print::WriteSheetPdf(path, paper, sheet, &error))
            QMessageBox::warning(this, windowTitle(), path + QStringLiteral(": ") + error);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page is set up before the dialog opens, so the dialog starts from it; painting follows
    // only if the user accepts.
    print::SetUpSheetPage(printer, paper);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        print::PaintSheet(printer, sheet);
}

} // namespace marivo::ui
