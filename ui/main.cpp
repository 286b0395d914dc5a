/*
 * Starts the program with the command line's arguments; with argc 0 the list is empty.
 */
#include "ui/RunProgram.h"

int main(int argc, char** argv) { return RunProgram({argv + (argc > 0 ? 1 : 0), argv + argc}); }
