#include "marivoapplication.h"

#include "lineeditaccessible.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

namespace marivo::ui {

MarivoApplication::MarivoApplication(int& argc, char** argv)
    : QApplication(argc, argv), separator_(SystemSeparator()),
      title_(ApplicationTitle(QString::fromLocal8Bit(argc > 0 ? argv[0] : ""))) {
    // The program ends with its main window, not with its last visible window.
    setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(&MarivoAccessibleFactory);
    // The focused control always shows its focus mark. Styles draw the mark of a check box or
    // radio button only once the focus has moved by key in its window; a window that opens
    // with the focus on one would show no focus at all.
    connect(this, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
        if (!now)
            return;
        now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        now->update();
    });
    reporter_ = &ShowErrorBox;
}

void MarivoApplication::ShowErrorBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

MarivoApplication::~MarivoApplication() = default;

void MarivoApplication::setUnitSystem(UnitSystem units) {
    if (units == units_)
        return;
    const UnitSystem from = units_;
    units_ = units;
    emit unitSystemChanged(from);
}

void MarivoApplication::UseQtLanguage(Twin twin) {
    if (twin == qtLanguage_)
        return;
    qtLanguage_ = twin;
    if (!qtGerman_) {
        qtGerman_ = std::make_unique<QTranslator>();
        // Debian's qt6-translations-l10n: /usr/share/qt6/translations/qtbase_de.qm.
        qtGermanLoaded_ = qtGerman_->load(QLocale(QLocale::German, QLocale::Germany),
                                          QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (!qtGermanLoaded_)
        return;
    if (twin == Twin::German)
        installTranslator(qtGerman_.get());
    else
        removeTranslator(qtGerman_.get());
}

QString MarivoApplication::ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

DecimalSeparator MarivoApplication::SystemSeparator() {
    const auto ucs4 = QLocale::system().decimalPoint().toUcs4();
    return ucs4.isEmpty() ? U'.' : static_cast<DecimalSeparator>(ucs4.front());
}

void MarivoApplication::ReportFailure(const CalcFailure& failure) {
    const QPointer<QWidget> active = lastActive_;
    reporter_(title_, QString::fromStdString(ErrorBoxText(failure.message())));
    // Back to the window the failure came from; its activation handler does not run again
    // because it is still the last active window.
    if (active && active->isVisible())
        active->activateWindow();
}

bool MarivoApplication::notify(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (receiver->isWidgetType())
            TrackActivation(static_cast<QWidget*>(receiver));
        break;
    case QEvent::LocaleChange: // the regional settings changed while the program runs
        separator_ = SystemSeparator();
        break;
    default:
        break;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const CalcFailure& f) {
        ReportFailure(f);
        return true;
    }
}

void MarivoApplication::TrackActivation(QWidget* window) {
    if (!window->isWindow())
        return;
    auto* form = dynamic_cast<Activatable*>(window);
    // Message boxes and other helper windows neither run handlers nor count as a move. Coming
    // back to the same window (from another application or from the error box) is no move.
    if (!form || window == lastActive_)
        return;
    lastActive_ = window;
    QPointer<QWidget> target = window;
    QTimer::singleShot(0, this, [target, form] {
        if (target)
            form->FormActivate();
    });
}

} // namespace marivo::ui
