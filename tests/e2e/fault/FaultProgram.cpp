#include "tests/e2e/fault/FaultProgram.h"

#include "platform/TApplication.h"
#include "tests/e2e/fault/FaultForm.h"
#include "ui/ProgramTitle.h"

// The fault window, built as the program's own main builds its window.
int RunFaultProgram() {
    FaultForm* form = nullptr;
    Application->Initialize();
    Application->Title = ProgramTitle;
    Application->CreateForm(form);
    Application->Run();
    return 0;
}
