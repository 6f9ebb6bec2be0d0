#pragma once

#include "shell/marivoapplication.h"

#include <QIcon>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;

namespace marivo::ui {

struct AboutColumn;

// The calculator windows the menu opens, German and English twin of each.
struct CalculatorWindows {
    QWidget* gw1_f = nullptr;
    QWidget* gw1e_f = nullptr;
    QWidget* fp1_f = nullptr;
    QWidget* fp1e_f = nullptr;
    QWidget* kr1_f = nullptr;
    QWidget* kr1e_f = nullptr;
    QWidget* mc1_f = nullptr;
    QWidget* mc1e_f = nullptr;
    QWidget* bs1_f = nullptr;
    QWidget* bs1e_f = nullptr;
};

// The main window: title, version, language choice, about block and the menu.
class Thf1_f : public QMainWindow, public Activatable {
    Q_OBJECT

public:
    Thf1_f();

    void setCalculatorWindows(const CalculatorWindows& windows) { windows_ = windows; }

    // 'd' German, 'e' English, 0 until the first activation.
    char LanguageCode() const { return languageCode_; }

    // The menu's actions, shared by every window so their shortcuts work from all of them.
    QList<QAction*> menuActions() const;

    void FormActivate() override;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QFrame *Bevel1, *Bevel2;
    QLabel* Image1;
    QGroupBox* RadioGroup1;
    QRadioButton *RadioButton1, *RadioButton2;
    QAction *Gaswahl1, *blenda2, *Mixkorrektur1, *Beenden1;
    // Beyond the design: the mix check.
    QAction* Mixpruefung1;
    // Beyond the design: the blending station.
    QAction* Mischstation1;
    // Beyond the design: the system of units, for the whole program until it ends.
    QMenu* Einheiten1;
    QAction *Metrisch1, *Imperial1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RadioButton1Click();
    void RadioButton2Click();
    void Gaswahl1Click();
    void blenda2Click();
    void Mixkorrektur1Click();
    void Mixpruefung1Click();
    void Mischstation1Click();
    void Beenden1Click();
    void ShowUnitSystem(UnitSystem units);

    void ShowCalculator(QWidget* german, QWidget* english);
    void Apply(const AboutColumn& column);
    void LabelUnitsMenu(Twin twin);

    char languageCode_ = 0;
    CalculatorWindows windows_;
};

// The program's icon at the sizes desktops ask for.
QIcon ApplicationIcon();

// Shows a window modelessly, brings it to the front and activates it.
void ShowWindow(QWidget* window);

} // namespace marivo::ui
