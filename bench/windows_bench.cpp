// One Calculate click in each window, offscreen: from the click to the window having
// repainted what changed.
#include "shell/marivoapplication.h"
#include "app/program.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace marivo::ui;

Program* g_program = nullptr;

void Click(benchmark::State& state, QWidget* window, QPushButton* calculate) {
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        calculate->click();
        // Runs the posted update requests: the repaint of every control the click changed.
        QCoreApplication::processEvents();
    }
    window->hide();
    QCoreApplication::processEvents();
}

void BM_ClickCorrection(benchmark::State& state) {
    Click(state, g_program->kr1_f, g_program->kr1_f->Button1);
}
void BM_ClickBestMix(benchmark::State& state) {
    Click(state, g_program->gw1_f, g_program->gw1_f->Berech_Button);
}
void BM_ClickBestMixHeliAir(benchmark::State& state) {
    g_program->gw1e_f->HeliAIrChB->setChecked(true);
    Click(state, g_program->gw1e_f, g_program->gw1e_f->Berech_Button);
}
void BM_ClickFillPlanRealGas(benchmark::State& state) {
    g_program->fp1_f->CheckBox1->setChecked(true);
    Click(state, g_program->fp1_f, g_program->fp1_f->Button2);
}
BENCHMARK(BM_ClickCorrection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickBestMix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickBestMixHeliAir)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFillPlanRealGas)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MarivoApplication app(argc, argv);
    app.setDecimalSeparator(U',');
    app.setFailureReporter([](const QString&, const QString& text) {
        qFatal("unexpected error box: %s", qPrintable(text));
    });
    Program program;
    g_program = &program;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
