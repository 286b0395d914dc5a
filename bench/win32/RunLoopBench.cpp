// The real run loop at Fast under Windows (or Wine), with painting and message processing: the
// program's window, started and stopped by clicks on its buttons. Prints iterations per second,
// the median of three runs for each run length.
#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "control/Controller.h"
#include "platform/Backend.h"
#include "platform/TApplication.h"
#include "platform/TRadioGroup.h"
#include "platform/TTrackBar.h"
#include "platform/win32/Win32Control.h"
#include "ui/Unit1.h"

namespace {

HWND HandleOf(const TWinControl& control) { return dynamic_cast<Win32Control&>(*control.Peer()).Handle(); }

void CALLBACK StopRun(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SendMessageW(HandleOf(*Form1->ButtonStop), BM_CLICK, 0, 0);
}

double IterationsPerSecond(int runMs) {
    ResetWorld(ResetRandom);
    Application->ProcessMessages();
    SetTimer(nullptr, 0, static_cast<UINT>(runMs), StopRun);
    const auto start = std::chrono::steady_clock::now();
    SendMessageW(HandleOf(*Form1->ButtonRun), BM_CLICK, 0, 0);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return IterationCount / seconds.count();
}

}  // namespace

int main() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Timer1->SetEnabled(false);
    Form1->Show();
    Application->ProcessMessages();
    // Six equal populations in a row slow the run on purpose, which a fresh soup on this small
    // world reaches within a thousand iterations or so. A timer cannot set the speed bar back
    // between two iterations here, so its range is narrowed to Fast alone.
    Form1->TrackBar1->SetRange(FastPosition, FastPosition);
    // Short runs measure a busy soup; long ones include the quieter world it settles into.
    struct Case {
        int runMs;
        int plot;
    };
    for (const auto [runMs, plot] : {Case{100, 0}, Case{1000, 0}, Case{1000, 1}}) {
        Form1->RadioGroupShow->SetItemIndex(plot);
        std::vector<double> rates;
        for (int run = 0; run < 3; ++run) rates.push_back(IterationsPerSecond(runMs));
        std::sort(rates.begin(), rates.end());
        std::printf(
            "Run loop at Fast, plot %d, first %d ms of a soup: %.0f iterations per second "
            "(runs: %.0f, %.0f, %.0f)\n",
            plot, runMs, rates[1], rates[0], rates[1], rates[2]);
    }
    Application->DestroyForms();
    return 0;
}
