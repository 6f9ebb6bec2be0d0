/*
 * Builds the calculator windows' controls at fixed positions and moves texts into and out of them.
 * The factory methods give each control an object name, and ApplyWrites later finds it by that
 * name, so the two must match. Label sizes follow their text: SetLabelText resizes at once in a
 * visible window, and otherwise leaves a mark on the label that showEvent acts on.
 */
#include "formwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace marivo::ui {

namespace {

// Marks a label whose text changed while its window was hidden.
constexpr const char* kSizePending = "marivoSizePending";

// Returns the widget with its own type, so a factory can create, name and place it in one
// expression.
template <class W> W* Place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// Without a parent the window is not deleted by Qt's object tree; whoever creates it must delete
// it.
FormWindow::FormWindow(Twin twin, const QString& caption, QSize designSize, QPoint designPos)
    : QWidget(nullptr, Qt::Window), twin_(twin) {
    setWindowTitle(caption);
    setFont(BaseFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(QRect(designPos, designSize));
}

QLabel* FormWindow::Label(const char* name, QRect geometry, const QFont& font, QWidget* parent) {
    auto* label = Label(name, geometry, parent);
    label->setFont(font);
    return label;
}

// With no parent given, the label belongs to the window itself. Plain text format keeps characters
// such as '<' from being taken as markup.
QLabel* FormWindow::Label(const char* name, QRect geometry, QWidget* parent) {
    auto* label = Place(new QLabel(parent ? parent : this), name, geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* FormWindow::Edit(const char* name, QRect geometry, const QFont& font, QWidget* parent) {
    auto* edit = Edit(name, geometry, parent);
    edit->setFont(font);
    return edit;
}

QLineEdit* FormWindow::Edit(const char* name, QRect geometry, QWidget* parent) {
    auto* edit = Place(new QLineEdit(parent ? parent : this), name, geometry);
    edit->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    return edit;
}

QComboBox* FormWindow::Combo(const char* name, QRect geometry, const QStringList& items,
                             QWidget* parent) {
    auto* box = Place(new QComboBox(parent ? parent : this), name, geometry);
    // Must be editable: ApplyWrites sets the edit text, and SetAccessibleTexts looks for the line
    // edit that this creates.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // the list only offers values
    box->addItems(items);
    box->setDuplicatesEnabled(true);
    return box;
}

QPushButton* FormWindow::Button(const char* name, QRect geometry, QWidget* parent) {
    auto* button = Place(new QPushButton(parent ? parent : this), name, geometry);
    // Enter clicks the focused button, as Space does; outside a dialog Qt leaves Enter alone.
    button->setAutoDefault(true);
    return button;
}

QRadioButton* FormWindow::Radio(const char* name, QRect geometry, QWidget* parent) {
    return Place(new QRadioButton(parent ? parent : this), name, geometry);
}

QCheckBox* FormWindow::Check(const char* name, QRect geometry, QWidget* parent) {
    return Place(new QCheckBox(parent ? parent : this), name, geometry);
}

QFrame* FormWindow::Bevel(const char* name, QRect geometry, QWidget* parent) {
    auto* frame = Place(new QFrame(parent ? parent : this), name, geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

QFrame* FormWindow::Panel(const char* name, QRect geometry, QWidget* parent) {
    auto* frame = Place(new QFrame(parent ? parent : this), name, geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

// Writes in list order, so a later entry for the same control wins.
void FormWindow::ApplyWrites(const std::vector<ControlWrite>& shown) {
    for (const auto& w : shown) {
        const QString name = QString::fromStdString(w.control);
        const QString text = QString::fromStdString(w.text);
        // The search includes nested controls, such as those inside a panel. An unknown name gives
        // null, every cast below then fails, and qFatal ends the program, as it does for a control
        // of another type.
        QWidget* control = findChild<QWidget*>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            SetLabelText(label, text);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            box->setEditText(text);
        else
            qFatal("no control named %s", qPrintable(name));
    }
}

// Pending labels get their size before the base class handles the event.
void FormWindow::showEvent(QShowEvent* event) {
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->property(kSizePending).toBool()) {
            // Setting an invalid QVariant removes the property, so the label is not measured again
            // at the next showing unless its text changes while hidden.
            label->setProperty(kSizePending, QVariant());
            label->adjustSize();
        }
    }
    QWidget::showEvent(event);
}

// Call this after ApplyWrites: the throw leaves the handler, so writes placed behind it would be
// lost.
void FormWindow::ThrowIfFailed(const std::optional<FailureInfo>& failure) {
    if (failure)
        throw CalcFailure(failure->kind, failure->message);
}

// Picks the German or English wording by the window's twin. A null or empty name or description
// leaves what the control already has.
void FormWindow::SetAccessibleTexts(std::initializer_list<AccessibleText> texts) {
    for (const AccessibleText& t : texts) {
        const Spoken& spoken = twin_ == Twin::German ? t.german : t.english;
        // simplified() turns line breaks and runs of spaces into single spaces, so a name stays on
        // one line.
        const QString name = spoken.name ? QString::fromUtf8(spoken.name).simplified() : QString();
        const QString description =
            spoken.description ? QString::fromUtf8(spoken.description) : QString();
        QList<QWidget*> targets{t.control};
        // An editable box's accessible focus child is its line edit, which speaks for itself.
        if (auto* box = qobject_cast<QComboBox*>(t.control); box && box->lineEdit())
            targets << box->lineEdit();
        // For an editable combo box this runs twice, giving the box and its line edit the same
        // texts.
        for (QWidget* w : targets) {
            if (!name.isEmpty())
                w->setAccessibleName(name);
            if (!description.isEmpty())
                w->setAccessibleDescription(description);
        }
        // As buddy, the control gets the focus when the caption's mnemonic is pressed.
        if (t.caption)
            t.caption->setBuddy(t.control);
    }
}

// Adds the maximised flag and keeps the other state flags, so a minimised window is not restored
// by this.
void FormWindow::Maximise() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Passes the length explicitly, because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList FromUtf8(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << FromUtf8(text);
    return list;
}

// Changes a copy of the palette and sets it back, so the widget's other colours are kept.
// WindowText is the role that labels draw their text with.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// A label that is hidden at this point gets its size only if its window is a FormWindow, since the
// mark is read in that class's showEvent.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    // Measuring text loads its font. A hidden window's labels are measured when it is shown
    // (FormWindow::showEvent), which keeps six hidden windows out of the start-up time.
    if (label->window()->isVisible())
        label->adjustSize();
    else
        label->setProperty(kSizePending, true);
}

QString ReadComboText(QComboBox* box) {
    // Selecting all of the edit text and taking the selection is the whole current text.
    return box->currentText();
}

QString Text(const QLineEdit* edit) {
    return edit->text();
}

} // namespace marivo::ui
