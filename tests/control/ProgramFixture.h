#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/WorldGrid.h"
#include "platform/TApplication.h"
#include "tests/platform/TestBackend.h"
#include "ui/Unit1.h"

// The main window on the test backend, with the simulation's state as at program start, and a
// folder of its own for the files a test writes. The start-up timer is off unless a test wants it.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void OpenWindow(bool keepTimer);

    static TestBackend& Platform() { return TestBackend::Instance(); }
    // The command, as the window's peer raises it; a paste carries the test clipboard's text, as a
    // backend reads its clipboard with the command.
    static void Command(FormCommand command) { Form1->CommandRaised(command); }
    static void Paste() { Form1->CommandRaised(FormCommand::Paste, Platform().Clipboard); }
    // Moves the test backend's clock on and fires the timers that are due.
    static void PassTime(int milliseconds);
    // Handles the messages waiting now, as the message loop would.
    static void HandleMessages() { Application->ProcessMessages(); }

    // A file in the test's folder holding the bytes; its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    // Paths are UTF-8, as the program's are, on every platform.
    std::string PathIn(const std::string& name) const;
    static std::string ReadFile(const std::string& path);
    // The names of the files in the test's folder.
    std::vector<std::string> Files() const;

    // The messages of the error boxes shown, in order.
    std::vector<std::string> errors;

private:
    std::filesystem::path folder_;
};

// The world a pattern text gives where it is placed.
WorldGrid WorldOf(const std::string& text);
