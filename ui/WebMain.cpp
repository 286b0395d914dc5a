#include "platform/web/WebBackend.h"
#include "ui/RunProgram.h"

// The page has no command line; a pattern in its link takes the place of the desktop's FILE.
int main() { return RunProgram(WebBackend::LinkArguments()); }
