#include <gtest/gtest.h>

#include "TApplication.h"
#include "UserInput.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UserInput::Prepare();
    Application->Initialize();
    return RUN_ALL_TESTS();
}
