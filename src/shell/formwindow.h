#pragma once

#include "common/fields.h"
#include "common/outcome.h"
#include "common/spokentext.h"
#include "common/warning.h"
#include "fonts.h"
#include "marivoapplication.h"

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;

namespace marivo::ui {

// What a screen reader says for a control in one language: its name, and a description where
// that adds something (a unit, a hint the caption carries in brackets). A button without a name
// keeps its own text as its name.
using Spoken = SpokenText;

// One control's spoken texts in both twins. `caption` is the label it stands beside, for
// platforms that name a control by the label relation (AT-SPI does so for combo boxes).
struct AccessibleText {
    QWidget* control;
    Spoken german;
    Spoken english;
    QLabel* caption = nullptr;
};

// Base of the calculator windows: a top-level window laid out at fixed design positions, in
// the "System" base font, hidden (not destroyed) when closed.
class FormWindow : public QWidget, public Activatable {
    Q_OBJECT

public:
    FormWindow(Twin twin, const QString& caption, QSize designSize, QPoint designPos);

    Twin twin() const { return twin_; }

protected:
    // Controls at their design geometry, named so that tests and accessibility find them.
    QLabel* Label(const char* name, QRect geometry, const QFont& font, QWidget* parent = nullptr);
    QLabel* Label(const char* name, QRect geometry, QWidget* parent = nullptr);
    QLineEdit* Edit(const char* name, QRect geometry, const QFont& font, QWidget* parent = nullptr);
    QLineEdit* Edit(const char* name, QRect geometry, QWidget* parent = nullptr);
    QComboBox* Combo(const char* name, QRect geometry, const QStringList& items,
                     QWidget* parent = nullptr);
    QPushButton* Button(const char* name, QRect geometry, QWidget* parent = nullptr);
    QRadioButton* Radio(const char* name, QRect geometry, QWidget* parent = nullptr);
    QCheckBox* Check(const char* name, QRect geometry, QWidget* parent = nullptr);
    QFrame* Bevel(const char* name, QRect geometry, QWidget* parent = nullptr);
    QFrame* Panel(const char* name, QRect geometry, QWidget* parent = nullptr);
    // A red line for what a careful user should know beside a result. It wraps within the
    // width of `geometry` and grows downward as far as its lines need (see ShowLines).
    QLabel* WarningLine(const char* name, QRect geometry);

    // Writes the texts a Calculate step produced into the named controls, then lets its
    // failure, if any, end the handler. A field whose text was no number gets the focus with
    // its text selected, so that the user can retype it as soon as the error box is gone.
    void ApplyWrites(const std::vector<ControlWrite>& shown);
    void ThrowIfFailed(const std::optional<FailureInfo>& failure);

    // Enter in any of the window's entry fields, check boxes and radio buttons presses
    // `button`, as in a calculator; on a button, Enter presses that button.
    void SetCalculateButton(QPushButton* button);

    // The controls a Calculate writes its answer into; every other entry field, editable box
    // and check or radio button is an input. Results are the answer to the inputs as they
    // stood after the last Calculate: while an input differs from that, or when a Calculate
    // ended in an error box or with a message instead of an answer (WriteKind::Message), they
    // keep their texts but are drawn and described as out of date until a Calculate succeeds.
    void SetResultControls(std::initializer_list<QWidget*> results);
    void SetResultControls(const std::vector<QWidget*>& results);
    void ShowCalculation(const std::vector<ControlWrite>& shown,
                         const std::optional<FailureInfo>& failure);

public:
    bool resultsStale() const { return stale_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Places lines whose height follows their text once texts have been written.
    virtual void ArrangeLines() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Names the controls for assistive technology in this window's language; runs of blanks
    // are folded as a screen reader would speak them.
    void SetAccessibleTexts(std::initializer_list<AccessibleText> texts);

    DecimalSeparator separator() const { return MarivoApplication::instance()->decimalSeparator(); }
    UnitSystem units() const { return MarivoApplication::instance()->unitSystem(); }
    // After the user switched the system of units: a window converts the numbers in its entries
    // and shows its units anew. Its results are then out of date (the entries changed).
    virtual void UnitsChanged(UnitSystem /*from*/) {}

public:
    // The entry's number in the current units, written as the user would type it; any other text
    // stays.
    void ConvertEntry(QLineEdit* edit, Quantity quantity, UnitSystem from);

protected:
    void Maximise();
    // The results shown belong to entries no longer there (read in other units), whatever the
    // entries now hold: out of date until the next Calculate.
    void MarkResultsOutOfDate();

private:
    void SetResultsStale(bool stale);
    // What the next Calculate would read: every input's text or check state.
    QStringList InputState() const;
    void InputChanged();

    Twin twin_;
    bool stale_ = false;
    bool answered_ = false;   // a Calculate has written into a result control
    bool unanswered_ = false; // the last Calculate failed or gave no answer
    bool calculating_ = false;
    QStringList calculated_; // InputState() as the last Calculate left it
    std::vector<QWidget*> inputs_;
    QPushButton* calculate_ = nullptr;
    struct Result {
        QWidget* control;
        QPalette palette;
        QString description;
    };
    std::vector<Result> results_;
};

// The control that holds a field's text: a line edit, or an editable box's line edit.
QLineEdit* FieldEdit(const QWidget* window, const char* control);

// A window's entries as its calculator's field table lists them, as Calculate reads them.
template <class Texts, std::size_t N>
void ReadFields(const QWidget* window, const FieldTable<Texts, N>& table, Texts& texts) {
    for (const EntryField<Texts>& f : table)
        texts.*f.text = FieldEdit(window, f.control)->text().toStdString();
}

// The texts the table's fields open with.
template <class Texts, std::size_t N>
void ShowFields(QWidget* window, const FieldTable<Texts, N>& table, const Texts& texts) {
    for (const EntryField<Texts>& f : table)
        FieldEdit(window, f.control)->setText(QString::fromStdString(texts.*f.text));
}

// Every entry of the table that holds a number, in the units now chosen.
template <class Texts, std::size_t N>
void ConvertFields(FormWindow* window, const FieldTable<Texts, N>& table, UnitSystem from);

// Texts of the Qt-free core, which are UTF-8.
QString FromUtf8(std::string_view text);
QStringList FromUtf8(const std::vector<std::string>& texts);

// The colour a label's text is drawn in.
void SetTextColor(QWidget* widget, const QColor& color);

// Sets a label's text and lets the label take the size of its text.
void SetLabelText(QLabel* label, const QString& text);

// A window of fixed design positions can never be made smaller than the area its controls
// cover, so no control is ever out of reach.
void KeepControlsReachable(QWidget* area);

// Shows one line of text per entry in a word-wrapping label of fixed width, as tall as the
// lines need (no height when there is none).
void ShowLines(QLabel* label, const QStringList& lines);

// A warning line showing one line per warning, each in the text `textOf` gives it.
template <class TextOf>
void ShowWarnings(QLabel* line, const std::vector<Warning>& warnings, TextOf textOf) {
    QStringList lines;
    for (const Warning& w : warnings)
        lines << FromUtf8(textOf(w));
    ShowLines(line, lines);
}

// A field too narrow for its text shows the whole text as its tooltip.
void ShowWholeText(QLineEdit* edit);

// The box's whole current text, typed or picked.
QString ReadComboText(QComboBox* box);

QString Text(const QLineEdit* edit);

template <class Texts, std::size_t N>
void ConvertFields(FormWindow* window, const FieldTable<Texts, N>& table, UnitSystem from) {
    for (const EntryField<Texts>& f : table)
        window->ConvertEntry(FieldEdit(window, f.control), f.quantity, from);
}

} // namespace marivo::ui
