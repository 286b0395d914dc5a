#include "platform/TApplication.h"
#include "tests/web/FaultForm.h"
#include "ui/ProgramTitle.h"

// The fault window on the browser backend, as the program's own main builds its window.
int main() {
    FaultForm* form = nullptr;
    Application->Initialize();
    Application->Title = ProgramTitle;
    Application->CreateForm(form);
    Application->Run();
    return 0;
}
