/*
 * Runs the program from start to exit code inside one try block, so a failure in start-up, in
 * building the window or in the message loop ends the same way, in a box shown by Application.
 */
#include "ui/RunProgram.h"

#include <cstdio>
#include <exception>

#include "platform/TApplication.h"
#include "ui/ProgramTitle.h"
#include "ui/Unit1.h"

int RunProgram(const std::vector<std::string>& arguments) {
    try {
        // Set before CreateForm, because the constructor of TForm1 reads them.
        Application->Arguments = arguments;
        Application->Initialize();
        Application->Title = ProgramTitle;
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (const std::exception& error) {
        // Anything else is shown as an error without text; its own text goes to standard error.
        std::fprintf(stderr, "%s: %s\n", ProgramTitle, error.what());
        Application->ShowException(Exception(""));
    } catch (...) {
        std::fprintf(stderr, "%s: an error of unknown kind\n", ProgramTitle);
        Application->ShowException(Exception(""));
    }
    return 0;
}
