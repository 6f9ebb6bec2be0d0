#pragma once

#include "correctioncalc.h"
#include "shell/formwindow.h"

namespace marivo::ui {

// The mix-correction window, one design for both languages.
class Tkr1Form : public FormWindow {
    Q_OBJECT

public:
    explicit Tkr1Form(Twin twin);

    void FormActivate() override;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label13;
    QFrame *Bevel1, *Panel1;
    QRadioButton *RadioButton1, *RadioButton2;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button2;
    QLabel* WarnungL; // beyond the design: what a blender cannot act on as shown
    // Beyond the design: the measured and the desired mix into the mix check.
    QPushButton *Gemessen_Button, *Gewuenscht_Button;
    // Beyond the design: the helium share analysed in the cylinder, and the mix the correction
    // leaves in it.
    QLabel* HeGemessen_L;
    QLineEdit* HeGemessen_Edit;
    QLabel* Gemisch_L;

signals:
    // O2 share, He share (empty where unknown: the mix check keeps its own) and the fill
    // pressure.
    void checkMix(const QString& o2, const QString& he, const QString& fillPressure);

protected:
    void UnitsChanged(UnitSystem from) override;

private:
    void ShowUnits();
    CorrectionTexts EnteredTexts() const;
    void Button1Click();
    void Button2Click();
};

class Tkr1_f : public Tkr1Form {
    Q_OBJECT
public:
    Tkr1_f() : Tkr1Form(Twin::German) {}
};

class Tkr1e_f : public Tkr1Form {
    Q_OBJECT
public:
    Tkr1e_f() : Tkr1Form(Twin::English) {}
};

} // namespace marivo::ui
