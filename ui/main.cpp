#include "ProgramTitle.h"
#include "TApplication.h"
#include "Unit1.h"

int main() {
    try {
        Application->Initialize();
        Application->Title = ProgramTitle;
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        // Anything else is shown as an error without text.
        Application->ShowException(Exception(""));
    }
    return 0;
}
