#include "core/Pattern.h"
#include "platform/web/WebBackend.h"
#include "ui/RunProgram.h"

// The page has no command line; a pattern in its link takes the place of the desktop's FILE. The
// page learns the program's limit for pattern text from the program, which holds it.
int main() {
    WebBackend::LimitPatternText(MaxPatternBytes);
    return RunProgram(WebBackend::LinkArguments());
}
