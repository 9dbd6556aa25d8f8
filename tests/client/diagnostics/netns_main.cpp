// Entry of the diagnostics' namespace tests: builds the world before any
// thread starts, then runs the tests in the client namespace.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/client/diagnostics/netns_world.h"

int main(int argc, char** argv) {
    using corvane::diagnostics_test::NetnsWorld;
    NetnsWorld::make();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = 0;
    {
        QCoreApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    NetnsWorld::destroy();
    return rc;
}
