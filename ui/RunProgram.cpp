/*
 * Turns the arguments into one outcome: a text handed to the output and an exit status, or the
 * window and its message loop. The parsed command line decides first, so help, the version and a
 * misuse return before Application is touched. Everything after that runs inside one try block,
 * whose handlers show the error and fall through to status 0.
 */
#include "ui/RunProgram.h"

#include <cstdio>
#include <exception>

#include "platform/MessageTexts.h"
#include "platform/TApplication.h"
#include "ui/CommandLine.h"
#include "ui/ProgramTitle.h"
#include "ui/Unit1.h"

namespace {
constexpr int MisuseStatus = 2;
}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const ProgramOutput& output) {
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Help: output.Inform(MessageTexts::Usage(ProgramCommand)); return 0;
        case CommandLine::Action::Version: output.Inform(MessageTexts::Version(ProgramTitle, ProgramVersion)); return 0;
        case CommandLine::Action::Misuse:
            output.Complain(line.problem + "\n" + MessageTexts::Usage(ProgramCommand));
            return MisuseStatus;
        case CommandLine::Action::Run: break;
    }
    try {
        // Must be filled before CreateForm, because the form's constructor takes its start-up file
        // from here.
        Application->Arguments.clear();
        if (line.file) Application->Arguments.push_back(*line.file);
        Application->Initialize();
        Application->Title = ProgramTitle;
        Application->CreateForm(Form1);
        // Set before Run, so that it is in place when the start-up timer reports a failed load.
        Form1->OnStartupFileFailed = output.Echo;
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
