#pragma once

#include "blendcalc.h"
#include "shell/formwindow.h"

#include <array>
#include <optional>

namespace marivo::ui {

// The blending station window, one design for both languages: a cylinder, the shop's banks,
// and the plan that fills the one from the others.
class Tbs1Form : public FormWindow {
    Q_OBJECT

public:
    explicit Tbs1Form(Twin twin);

    void FormActivate() override;

    QLabel *Titel_L, *Flasche_L, *Quellen_L, *Schritte_L, *Ergebnis_L, *Order_L, *WarnungL;
    // The cylinder's entries, in the order of BlendTexts; their captions beside.
    QLineEdit *Volume_Edit, *WorkingPressure_Edit, *TestPressure_Edit, *StartPressure_Edit,
        *StartO2_Edit, *StartHe_Edit, *TargetO2_Edit, *TargetHe_Edit, *TargetPressure_Edit,
        *FillTemperature_Edit, *SettledTemperature_Edit, *ToleranceO2_Edit, *ToleranceHe_Edit;
    QComboBox* Order_CB;

    // A source row: its number and its entries.
    struct SourceRow {
        QLabel* number;
        QLineEdit *o2, *he, *pressure, *maximum, *volume, *minimum, *price;
        QCheckBox* boost;
    };
    std::array<SourceRow, kBlendSourceRows> sources;

    QPushButton *Berechnen_Button, *Drucken_Button, *PDF_Button, *Mix_Button, *Schliessen_Button;

    // The values of the last plan that succeeded.
    const std::optional<BlendValues>& lastPlan() const { return last_; }

    BlendTexts ReadTexts() const;

signals:
    // The plan's final mix, for the mix check.
    void checkMix(const QString& o2, const QString& he, const QString& fillPressure);

protected:
    void UnitsChanged(UnitSystem from) override;
    void ArrangeLines() override;

private:
    void ShowTexts(const BlendTexts& texts);
    void ShowUnits();
    void Berechnen_ButtonClick();
    void PrintSheet(bool toPdf);
    void OfferPlan();

    struct Captioned {
        QLabel* caption;
        QLineEdit* edit;
    };
    std::vector<Captioned> cylinderCaptions_;
    std::vector<QLabel*> sourceHeads_;
    std::vector<QLabel*> stepHeads_;
    // Stacked in the right column: caption and figure, each row as tall as its texts.
    std::vector<std::pair<QLabel*, QLabel*>> totals_;
    QLabel* answer_ = nullptr;
    std::vector<std::string> warningLines_;
    std::optional<BlendValues> last_;
};

class Tbs1_f : public Tbs1Form {
    Q_OBJECT
public:
    Tbs1_f() : Tbs1Form(Twin::German) {}
};

class Tbs1e_f : public Tbs1Form {
    Q_OBJECT
public:
    Tbs1e_f() : Tbs1Form(Twin::English) {}
};

} // namespace marivo::ui
