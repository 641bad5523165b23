#include <gtest/gtest.h>

#include <QApplication>

#include "TestDatabase.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    korva::test::installEngine();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
