// Entry of the diagnostics' namespace tests: builds the world before any
// thread starts, then runs the tests in the client namespace. The resolver's
// file sets no timing, as on a machine nobody tuned: lookups retry as the
// program has them do.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

#include "client/platform/net/resolver_retry.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/verdict/gtest_verdict.h"

int main(int argc, char** argv) {
    using corvane::diagnostics_test::NetnsWorld;
    NetnsWorld::make("");
    // Over the world's resolver file (the stand-ins' threads read no
    // environment); a RES_OPTIONS of the runner would stand in for it.
    ::unsetenv("RES_OPTIONS");
    corvane::use_resolver_retry();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = 0;
    {
        QCoreApplication app(argc, argv);
        rc = corvane_tests::run_all_tests();
    }
    NetnsWorld::destroy();
    return rc;
}
