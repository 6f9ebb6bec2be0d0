#pragma once

#include "common/outcome.h"
#include "fonts.h"
#include "marivoapplication.h"

#include <QWidget>

#include <optional>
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

    // Writes the texts a Calculate step produced into the named controls, then lets its
    // failure, if any, end the handler.
    void ApplyWrites(const std::vector<ControlWrite>& shown);
    static void ThrowIfFailed(const std::optional<FailureInfo>& failure);

    void showEvent(QShowEvent* event) override;

    DecimalSeparator separator() const { return MarivoApplication::instance()->decimalSeparator(); }
    void Maximise();

private:
    Twin twin_;
};

// Sets a label's text and lets the label take the size of its text.
void SetLabelText(QLabel* label, const QString& text);

// The box's whole current text, typed or picked.
QString ReadComboText(QComboBox* box);

QString Text(const QLineEdit* edit);

} // namespace marivo::ui
