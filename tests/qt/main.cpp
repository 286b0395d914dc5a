#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/TApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests draw and click without a screen unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    return result;
}
