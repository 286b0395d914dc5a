#include "ui/RunProgram.h"

int main() { return RunProgram(); }
