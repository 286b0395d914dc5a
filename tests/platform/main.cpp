/*
 * Runs the tests between the application's Initialize and DestroyForms and returns their result.
 */
#include <gtest/gtest.h>

#include "platform/TApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    return result;
}
