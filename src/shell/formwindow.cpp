#include "formwindow.h"

#include "common/programtexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace marivo::ui {

namespace {

// Marks a label whose text changed while its window was hidden.
constexpr const char* kSizePending = "marivoSizePending";

template <class W> W* Place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

FormWindow::FormWindow(Twin twin, const QString& caption, QSize designSize, QPoint designPos)
    : QWidget(nullptr, Qt::Window), twin_(twin) {
    setWindowTitle(caption);
    setFont(BaseFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(QRect(designPos, designSize));
    connect(MarivoApplication::instance(), &MarivoApplication::unitSystemChanged, this,
            [this](UnitSystem from) { UnitsChanged(from); });
}

void FormWindow::ConvertEntry(QLineEdit* edit, Quantity quantity, UnitSystem from) {
    const std::string text = edit->text().toStdString();
    const std::string converted = ConvertedEntry(quantity, from, units(), text, separator());
    if (converted != text)
        edit->setText(FromUtf8(converted));
}

QLabel* FormWindow::Label(const char* name, QRect geometry, const QFont& font, QWidget* parent) {
    auto* label = Label(name, geometry, parent);
    label->setFont(font);
    return label;
}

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
    box->setEditable(true);
    // The list only offers values: what the user types stays exactly as typed (an inline
    // completion would turn a typed "8" into "80").
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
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

void FormWindow::ApplyWrites(const std::vector<ControlWrite>& shown) {
    for (const auto& w : shown) {
        const QString name = QString::fromStdString(w.control);
        const QString text = QString::fromStdString(w.text);
        QWidget* control = findChild<QWidget*>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text);
            ShowWholeText(edit);
        } else if (auto* label = qobject_cast<QLabel*>(control))
            SetLabelText(label, text);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            box->setEditText(text);
        else
            qFatal("no control named %s", qPrintable(name));
    }
    ArrangeLines();
    if (isVisible())
        KeepControlsReachable(this);
}

void FormWindow::SetCalculateButton(QPushButton* button) {
    calculate_ = button;
    // Every QLineEdit, the editable boxes' own included.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::returnPressed, button, &QPushButton::click);
    // Check boxes and radio buttons leave Enter unused.
    for (QAbstractButton* choice : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(choice) || qobject_cast<QRadioButton*>(choice))
            choice->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && calculate_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            calculate_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::SetResultControls(std::initializer_list<QWidget*> results) {
    SetResultControls(std::vector<QWidget*>(results));
}

void FormWindow::SetResultControls(const std::vector<QWidget*>& results) {
    for (QWidget* w : results)
        results_.push_back({w, {}, {}});
    const auto isResult = [this](const QWidget* w) {
        return std::any_of(results_.begin(), results_.end(),
                           [w](const Result& r) { return r.control == w; });
    };
    // A result is out of date by what the inputs hold, not by what happened to them: an
    // editable box commits a typed item after Enter has calculated, changing nothing.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (isResult(edit) || isResult(edit->parentWidget()))
            continue;
        inputs_.push_back(edit);
        connect(edit, &QLineEdit::textChanged, this, &FormWindow::InputChanged);
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (!button->isCheckable())
            continue;
        inputs_.push_back(button);
        connect(button, &QAbstractButton::toggled, this, &FormWindow::InputChanged);
    }
    calculated_ = InputState();
}

QStringList FormWindow::InputState() const {
    QStringList state;
    for (const QWidget* w : inputs_) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            state << edit->text();
        else
            state << (static_cast<const QAbstractButton*>(w)->isChecked() ? QStringLiteral("1")
                                                                          : QStringLiteral("0"));
    }
    return state;
}

void FormWindow::InputChanged() {
    if (!calculating_)
        SetResultsStale(unanswered_ || InputState() != calculated_);
}

void FormWindow::ShowCalculation(const std::vector<ControlWrite>& shown,
                                 const std::optional<FailureInfo>& failure) {
    calculating_ = true;
    ApplyWrites(shown);
    calculating_ = false;
    answered_ = answered_ || Answers(shown);
    // What it wrote into inputs (a completed Heliair target) is what the next one reads.
    calculated_ = InputState();
    unanswered_ = failure.has_value() || MessageInstead(shown);
    SetResultsStale(unanswered_);
    ThrowIfFailed(failure);
}

void FormWindow::MarkResultsOutOfDate() {
    unanswered_ = true;
    SetResultsStale(true);
}

void FormWindow::SetResultsStale(bool stale) {
    // A window that has answered nothing yet has nothing out of date.
    stale = stale && answered_;
    if (stale == stale_)
        return;
    stale_ = stale;
    const QString note = FromUtf8(OutOfDateNote(twin_));
    // The colours and descriptions of the moment are kept: some lines change colour with
    // what they say.
    for (Result& r : results_) {
        if (!stale) {
            r.control->setPalette(r.palette);
            r.control->setAccessibleDescription(r.description);
            continue;
        }
        r.palette = r.control->palette();
        r.description = r.control->accessibleDescription();
        QPalette grey = r.palette;
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            grey.setColor(role, grey.color(QPalette::Disabled, QPalette::Text));
        r.control->setPalette(grey);
        r.control->setAccessibleDescription(
            r.description.isEmpty() ? note : r.description + QStringLiteral("; ") + note);
    }
}

void FormWindow::showEvent(QShowEvent* event) {
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->property(kSizePending).toBool()) {
            label->setProperty(kSizePending, QVariant());
            label->adjustSize();
        }
    }
    ArrangeLines();
    KeepControlsReachable(this);
    QWidget::showEvent(event);
}

void FormWindow::changeEvent(QEvent* event) {
    // Qt's dialogs and menus take their texts when they open, always from the active window:
    // German windows and English ones may be open side by side.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MarivoApplication::instance()->UseQtLanguage(twin_);
    QWidget::changeEvent(event);
}

void FormWindow::ThrowIfFailed(const std::optional<FailureInfo>& failure) {
    if (!failure)
        return;
    QWidget* field =
        failure->field.empty() ? nullptr : findChild<QWidget*>(FromUtf8(failure->field));
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (auto* box = qobject_cast<QComboBox*>(field))
        edit = box->lineEdit();
    if (edit) {
        // Before the error box opens: it hands the focus back to this field when it closes.
        field->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    throw CalcFailure(failure->kind, failure->message);
}

void FormWindow::SetAccessibleTexts(std::initializer_list<AccessibleText> texts) {
    for (const AccessibleText& t : texts) {
        const Spoken& spoken = twin_ == Twin::German ? t.german : t.english;
        const QString name = FromUtf8(spoken.name).simplified();
        const QString description = FromUtf8(spoken.description);
        QList<QWidget*> targets{t.control};
        // An editable box's accessible focus child is its line edit, which speaks for itself.
        if (auto* box = qobject_cast<QComboBox*>(t.control); box && box->lineEdit())
            targets << box->lineEdit();
        for (QWidget* w : targets) {
            if (!name.isEmpty())
                w->setAccessibleName(name);
            if (!description.isEmpty())
                w->setAccessibleDescription(description);
        }
        if (t.caption)
            t.caption->setBuddy(t.control);
    }
}

void FormWindow::Maximise() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

QLineEdit* FieldEdit(const QWidget* window, const char* control) {
    const QString name = QString::fromLatin1(control);
    if (auto* box = window->findChild<QComboBox*>(name))
        return box->lineEdit();
    return window->findChild<QLineEdit*>(name);
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList FromUtf8(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << FromUtf8(text);
    return list;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    // A label draws with the text role that matches its background role, and the windows'
    // background is Button: both roles carry the colour, whichever the label ends up using.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    // Measuring text loads its font. A hidden window's labels are measured when it is shown
    // (FormWindow::showEvent), which keeps six hidden windows out of the start-up time.
    if (label->window()->isVisible())
        label->adjustSize();
    else
        label->setProperty(kSizePending, true);
}

QLabel* FormWindow::WarningLine(const char* name, QRect geometry) {
    auto* line = Label(name, geometry, DesignFont(Face::Arial, 13, Bold));
    line->setWordWrap(true);
    SetTextColor(line, Qt::red);
    line->resize(geometry.width(), 0);
    return line;
}

void ShowLines(QLabel* label, const QStringList& lines) {
    label->setText(lines.join(QLatin1Char('\n')));
    label->resize(label->width(), lines.isEmpty() ? 0 : label->heightForWidth(label->width()));
}

void KeepControlsReachable(QWidget* area) {
    constexpr int kMargin = 8;
    const QRect covered = area->childrenRect();
    area->setMinimumSize(std::max(covered.right() + 1, 0) + kMargin,
                         std::max(covered.bottom() + 1, 0) + kMargin);
}

void ShowWholeText(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect inside = edit->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                             .marginsRemoved(edit->textMargins());
    // QLineEdit keeps a further two pixels clear on each side of its text.
    const bool fits = edit->fontMetrics().horizontalAdvance(edit->text()) <= inside.width() - 4;
    edit->setToolTip(fits ? QString() : edit->text());
}

QString ReadComboText(QComboBox* box) {
    // Selecting all of the edit text and taking the selection is the whole current text.
    return box->currentText();
}

QString Text(const QLineEdit* edit) {
    return edit->text();
}

} // namespace marivo::ui
