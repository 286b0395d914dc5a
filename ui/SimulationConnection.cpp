/*
 * Joins the simulation and the window in both directions: the controls go in through
 * AttachControls, and changes of the world come out through the listener.
 */
#include "ui/SimulationConnection.h"

#include "control/SimulationControls.h"
#include "ui/Unit1.h"
#include "ui/WorldView.h"

namespace {
// Static, because it is registered by its address and must outlive the call that does so.
WorldView worldView;
}

void ConnectSimulation() {
    AttachControls({
        .Form = Form1,
        .PaintBoxPopTime = Form1->PaintBoxPopTime,
        .PaintBoxPhasePopPop = Form1->PaintBoxPhasePopPop,
        .TrackBar1 = Form1->TrackBar1,
        .RadioGroupShow = Form1->RadioGroupShow,
        .EditIterations = Form1->EditIterations,
        .EditPopulation = Form1->EditPopulation,
        .EditDeltaPop = Form1->EditDeltaPop,
        .Legend = {Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label10},
        .Timer1 = Form1->Timer1,
    });
    SetWorldListener(&worldView);
}
