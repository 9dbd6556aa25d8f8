// GoogleTest entry of the app tests: apps own a QTimer and the registry lets
// events run while it loads, so a Qt application object must exist.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/verdict/gtest_verdict.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return corvane_tests::run_all_tests();
}
