#pragma once

// Hands the simulation the controls of Form1 it works on and lets the world view draw the world.
// Called while Form1 is being built, before its first reset.
void ConnectSimulation();
