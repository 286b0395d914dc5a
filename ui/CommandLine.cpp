/*
 * Turns the program's arguments into one action, reading left to right and stopping at the first
 * help, version or misuse.
 */
#include "ui/CommandLine.h"

#include "platform/MessageTexts.h"
#include "ui/ProgramTitle.h"

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    using Action = CommandLine::Action;
    std::optional<std::string> file;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            // Everything after this counts as a file, even "-h".
            options = false;
        } else if (options && (argument == "-h" || argument == "--help")) {
            return {.action = Action::Help};
        } else if (options && argument == "--version") {
            return {.action = Action::Version};
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            return {.action = Action::Misuse, .problem = MessageTexts::UnknownOption(ProgramCommand, argument)};
        } else if (file) {
            return {.action = Action::Misuse, .problem = MessageTexts::SecondFile(ProgramCommand, argument)};
        } else {
            // A lone "-" also lands here, as an option needs more than one character.
            file = argument;
        }
    }
    // Without a file argument, file stays empty.
    return {.action = Action::Run, .file = file};
}
