/*
 * Prepares the input backend, then the application, and runs the registered tests.
 */
#include <gtest/gtest.h>

#include "platform/TApplication.h"
#include "tests/ui/UserInput.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UserInput::Prepare();
    Application->Initialize();
    return RUN_ALL_TESTS();
}
