#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "TestDatabase.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Files the screens open for the user go to a runtime folder of this process alone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    korva::test::installEngine();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
