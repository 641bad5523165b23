/*
 * Runs every test offscreen, with the embedded engine installed before the Qt application exists.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TestDatabase.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    korva::test::installEngine();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
