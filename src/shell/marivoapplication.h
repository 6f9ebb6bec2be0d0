#pragma once

#include "common/failure.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/units.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QTranslator;

namespace marivo::ui {

// A window whose handler runs each time the user moves to it from another of the program's
// windows.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void FormActivate() = 0;
};

// The application object: holds the decimal separator, reports failing handlers in the error
// box, and turns Qt's activation events into FormActivate calls.
class MarivoApplication : public QApplication {
    Q_OBJECT

public:
    // Shows one failure to the user; the default is the modal error box.
    using FailureReporter = std::function<void(const QString& title, const QString& text)>;

    MarivoApplication(int& argc, char** argv);
    ~MarivoApplication() override;

    static MarivoApplication* instance() { return static_cast<MarivoApplication*>(qApp); }

    DecimalSeparator decimalSeparator() const { return separator_; }
    void setDecimalSeparator(DecimalSeparator sep) { separator_ = sep; }

    // The system of units every window reads and shows; metric until the user picks another. It
    // holds until the program ends: nothing is stored.
    UnitSystem unitSystem() const { return units_; }
    void setUnitSystem(UnitSystem units);

    // The program file's name without folder, cut before its first full stop, every character
    // after the first in lower case.
    static QString ApplicationTitle(const QString& programPath);
    QString applicationTitle() const { return title_; }

    void setFailureReporter(FailureReporter reporter) { reporter_ = std::move(reporter); }
    // The default reporter: a modal message box with the stop icon and one OK button.
    static void ShowErrorBox(const QString& title, const QString& text);
    void ReportFailure(const CalcFailure& failure);

    // The program window that was active last (never a message box).
    QWidget* lastActiveWindow() const { return lastActive_; }

    // Qt's own texts (the buttons of its dialogs and message boxes, the entry fields' context
    // menus) in `twin`'s language, from Qt's translations as installed; they stay English
    // where those are missing. A window calls this when it becomes active, so that what it
    // opens speaks its language.
    void UseQtLanguage(Twin twin);
    Twin qtLanguage() const { return qtLanguage_; }

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // After the system of units changed from `from` to the current one.
    void unitSystemChanged(UnitSystem from);

private:
    void TrackActivation(QWidget* window);
    static DecimalSeparator SystemSeparator();

    DecimalSeparator separator_;
    UnitSystem units_ = UnitSystem::Metric;
    QString title_;
    FailureReporter reporter_;
    QPointer<QWidget> lastActive_;
    Twin qtLanguage_ = Twin::English;       // Qt's own language, English without a translator
    std::unique_ptr<QTranslator> qtGerman_; // loaded the first time a German window is active
    bool qtGermanLoaded_ = false;
};

// Runs one event handler; a calculation failure ends it and is reported, as the message loop
// does for every handler.
template <class Handler> auto Guarded(Handler handler) {
    return [handler](auto&&...) {
        try {
            handler();
        } catch (const CalcFailure& f) {
            MarivoApplication::instance()->ReportFailure(f);
        }
    };
}

} // namespace marivo::ui
