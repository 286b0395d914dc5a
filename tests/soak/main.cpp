/*
 * Runs the tests on Qt's offscreen platform unless the environment names another, chosen before
 * Initialize so that it takes effect.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/TApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    Application->Initialize();
    return RUN_ALL_TESTS();
}
