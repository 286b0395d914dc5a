#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include "control/Controller.h"
#include "platform/TApplication.h"
#include "platform/TRadioGroup.h"
#include "platform/qt/QtPeer.h"
#include "ui/Unit1.h"
#include "ui/WorldView.h"

namespace {

// Iterations of a fresh soup before it is made afresh, so the figures stay those of a busy world.
constexpr int SoupLifetime = 500;

void Click(TButton* button) {
    QTest::mouseClick(QtWidgetOf(button->Peer()), Qt::LeftButton, Qt::NoModifier,
                      QtWidgetOf(button->Peer())->rect().center());
}

void FreshSoup() {
    ResetWorld(ResetRandom);
    Application->ProcessMessages();
}

// One whole iteration at Fast: generation, painting, statistics and the plot, without event processing.
void WholeIteration(benchmark::State& state) {
    PlotMode = static_cast<int>(state.range(0));
    FreshSoup();
    int age = 0;
    for (auto _ : state) {
        StepGeneration();
        // Six equal populations slow the run down on purpose; keep measuring at Fast.
        if (Form1->TrackBar1->Position() != FastPosition) Form1->TrackBar1->SetPosition(FastPosition);
        if (++age == SoupLifetime) {
            state.PauseTiming();
            FreshSoup();
            age = 0;
            state.ResumeTiming();
        }
    }
    PlotMode = 0;
}
BENCHMARK(WholeIteration)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void RepaintWholeWorld(benchmark::State& state) {
    FreshSoup();
    for (auto _ : state) RepaintWorld();
}
BENCHMARK(RepaintWholeWorld)->Unit(benchmark::kMicrosecond);

// The real run loop at Fast, with painting and event processing, started and stopped by clicks.
// Reports iterations per second and the time from the Stop click to the end of the run.
void RunLoopAtFast(benchmark::State& state) {
    const int runMs = static_cast<int>(state.range(0));
    Form1->RadioGroupShow->SetItemIndex(static_cast<int>(state.range(1)));
    double iterations = 0;
    double seconds = 0;
    double stopLatencyUs = 0;
    int runs = 0;
    // Six equal populations in a row slow the run on purpose; the benchmark keeps it at Fast.
    QTimer keepFast;
    QObject::connect(&keepFast, &QTimer::timeout, [] { Form1->TrackBar1->SetPosition(FastPosition); });
    keepFast.start(0);
    for (auto _ : state) {
        FreshSoup();
        QElapsedTimer clock;
        QElapsedTimer sinceStop;
        QTimer::singleShot(runMs, [&] {
            sinceStop.start();
            Click(Form1->ButtonStop);
        });
        clock.start();
        Click(Form1->ButtonRun);
        const qint64 totalNs = clock.nsecsElapsed();
        stopLatencyUs += static_cast<double>(sinceStop.nsecsElapsed()) / 1000.0;
        iterations += IterationCount;
        seconds += static_cast<double>(totalNs) / 1e9;
        ++runs;
    }
    state.counters["iterations_per_second"] = iterations / seconds;
    state.counters["stop_to_end_us"] = stopLatencyUs / runs;
}
// Short runs measure a busy soup; long ones include the quieter world it settles into.
BENCHMARK(RunLoopAtFast)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Timer1->SetEnabled(false);
    Form1->Show();
    Application->ProcessMessages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
