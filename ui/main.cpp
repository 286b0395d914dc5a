#include "RunProgram.h"

int main() { return RunProgram(); }
