#include <emscripten.h>
#include <gtest/gtest.h>

#include "platform/TApplication.h"

// The suite in the page: the page's arguments after '?' are GoogleTest's, and the result goes to
// the page (SuitePage.js) for the runner to read.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    EM_ASM({ LifeSuite.finished($0); }, result);
    return result;
}
