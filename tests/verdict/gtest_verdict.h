#pragma once
// The end of a GoogleTest run, for the project's main and the test binaries
// with a main of their own.

#include "tests/verdict/skip_status.h"

namespace corvane_tests {

// RUN_ALL_TESTS() after InitGoogleTest: gtest's own status, or
// kSkippedWhole when at least one case ran, every one of them skipped and
// nothing failed.
int run_all_tests();

}  // namespace corvane_tests
