#include "program.h"

#include "bestmix/tgw1form.h"
#include "blend/tbs1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "mixcheck/tmc1form.h"
#include "thf1form.h"

#include <QTimer>

#include <functional>
#include <utility>

namespace marivo::ui {

namespace {

// Runs `then` once, queued after the window's first paint has been handled, or after a short
// while should the window not be painted at all (a start minimised or hidden by the desktop).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
        QTimer::singleShot(250, this, [this] { Run(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    void Run() {
        if (!then_)
            return;
        auto then = std::move(then_);
        then_ = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

} // namespace

Program::Program(Calculators when) {
    // The main window is shown, maximised, the moment it exists; the calculators come after
    // it, hidden.
    hf1_f = new Thf1_f;
    hf1_f->showMaximized();
    if (when == Calculators::Immediately)
        CreateCalculators();
    else
        new AfterFirstPaint(hf1_f, [this] { CreateCalculators(); });
}

void Program::CreateCalculators() {
    gw1_f = new Tgw1_f;
    fp1_f = new Tfp1_f;
    kr1_f = new Tkr1_f;
    fp1e_f = new Tfp1e_f;
    gw1e_f = new Tgw1e_f;
    kr1e_f = new Tkr1e_f;
    mc1_f = new Tmc1_f;
    mc1e_f = new Tmc1e_f;
    bs1_f = new Tbs1_f;
    bs1e_f = new Tbs1e_f;
    hf1_f->setCalculatorWindows(
        {gw1_f, gw1e_f, fp1_f, fp1e_f, kr1_f, kr1e_f, mc1_f, mc1e_f, bs1_f, bs1e_f});
    // The fill plan's target, the mix correction's mix and the blending station's final mix open
    // the mix check of their language.
    const auto checkIn = [](Tmc1Form* check) {
        return [check](const QString& o2, const QString& he, const QString& fillPressure) {
            ShowWindow(check);
            check->CheckMix(o2, he, fillPressure);
        };
    };
    for (auto [from, to] : {std::pair<Tfp1Form*, Tmc1Form*>{fp1_f, mc1_f}, {fp1e_f, mc1e_f}})
        QObject::connect(from, &Tfp1Form::checkMix, to, checkIn(to));
    for (auto [from, to] : {std::pair<Tkr1Form*, Tmc1Form*>{kr1_f, mc1_f}, {kr1e_f, mc1e_f}})
        QObject::connect(from, &Tkr1Form::checkMix, to, checkIn(to));
    for (auto [from, to] : {std::pair<Tbs1Form*, Tmc1Form*>{bs1_f, mc1_f}, {bs1e_f, mc1e_f}})
        QObject::connect(from, &Tbs1Form::checkMix, to, checkIn(to));
    // The menu's shortcuts also live in every calculator window, so they work there even
    // while the main window is minimised.
    for (QWidget* w : {static_cast<QWidget*>(gw1_f), static_cast<QWidget*>(fp1_f),
                       static_cast<QWidget*>(kr1_f), static_cast<QWidget*>(fp1e_f),
                       static_cast<QWidget*>(gw1e_f), static_cast<QWidget*>(kr1e_f),
                       static_cast<QWidget*>(mc1_f), static_cast<QWidget*>(mc1e_f),
                       static_cast<QWidget*>(bs1_f), static_cast<QWidget*>(bs1e_f)})
        w->addActions(hf1_f->menuActions());
}

Program::~Program() {
    delete bs1e_f;
    delete bs1_f;
    delete mc1e_f;
    delete mc1_f;
    delete kr1e_f;
    delete gw1e_f;
    delete fp1e_f;
    delete kr1_f;
    delete fp1_f;
    delete gw1_f;
    delete hf1_f;
}

} // namespace marivo::ui
