#include "program.h"

#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"
#include "thf1form.h"

namespace marivo::ui {

Program::Program() {
    // The main window is shown, maximised, the moment it exists; the calculators come after
    // it, hidden.
    hf1_f = new Thf1_f;
    hf1_f->showMaximized();
    gw1_f = new Tgw1_f;
    fp1_f = new Tfp1_f;
    kr1_f = new Tkr1_f;
    fp1e_f = new Tfp1e_f;
    gw1e_f = new Tgw1e_f;
    kr1e_f = new Tkr1e_f;
    hf1_f->setCalculatorWindows({gw1_f, gw1e_f, fp1_f, fp1e_f, kr1_f, kr1e_f});
    // The menu's shortcuts also live in every calculator window, so they work there even
    // while the main window is minimised.
    for (QWidget* w : {static_cast<QWidget*>(gw1_f), static_cast<QWidget*>(fp1_f),
                       static_cast<QWidget*>(kr1_f), static_cast<QWidget*>(fp1e_f),
                       static_cast<QWidget*>(gw1e_f), static_cast<QWidget*>(kr1e_f)})
        w->addActions(hf1_f->menuActions());
}

Program::~Program() {
    delete kr1e_f;
    delete gw1e_f;
    delete fp1e_f;
    delete kr1_f;
    delete fp1_f;
    delete gw1_f;
    delete hf1_f;
}

} // namespace marivo::ui
