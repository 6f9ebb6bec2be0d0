#pragma once

#include "formwindow.h"

namespace marivo::ui {

// Calculator windows whose controls are still to come: they open with their captions.
class PendingForm : public FormWindow {
    Q_OBJECT
public:
    PendingForm(Twin twin, const QString& caption, const QString& name)
        : FormWindow(twin, caption, {860, 560}, {100, 60}) {
        setObjectName(name);
    }
    void FormActivate() override { Maximise(); }
};

class Tfp1_f : public PendingForm {
    Q_OBJECT
public:
    Tfp1_f() : PendingForm(Twin::German, QStringLiteral("BLENDA"), QStringLiteral("fp1_f")) {}
};
class Tfp1e_f : public PendingForm {
    Q_OBJECT
public:
    Tfp1e_f() : PendingForm(Twin::English, QStringLiteral("BLENDA"), QStringLiteral("fp1e_f")) {}
};

} // namespace marivo::ui
