#include "tests/verdict/gtest_verdict.h"

#include <gtest/gtest.h>

namespace corvane_tests {

int run_all_tests() {
    const int status = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // A failure outside every case (an environment's, a suite's set-up) is
    // in the status too.
    if (status == 0 && unit.skipped_test_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count()) {
        return kSkippedWhole;
    }
    return status;
}

}  // namespace corvane_tests
