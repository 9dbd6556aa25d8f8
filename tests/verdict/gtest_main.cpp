// The entry of every GoogleTest binary without a main of its own.

#include <gtest/gtest.h>

#include "tests/verdict/gtest_verdict.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return corvane_tests::run_all_tests();
}
