/*
 * Initializes the application once, runs the tests under a fixed title and destroys remaining
 * forms.
 */
#include <gtest/gtest.h>

#include "platform/TApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    Application->Title = "Life under test";
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    return result;
}
