// A GoogleTest binary of the project's whose run verdicts_test.py picks by
// CORVANE_VERDICT_PROBE: "mixed" (a case skips, another fails), "skipped"
// (every case skips), "exit" (a case skips, then the process ends with 1
// before gtest's summary, as a helper's exit() would); unset, every case
// passes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string mode() {
    const char* value = std::getenv("CORVANE_VERDICT_PROBE");
    return value != nullptr ? value : "";
}

TEST(VerdictProbe, First) {
    if (!mode().empty()) GTEST_SKIP() << "the probe's first case skips";
}

TEST(VerdictProbe, Second) {
    if (mode() == "skipped") GTEST_SKIP() << "the probe's second case skips";
    if (mode() == "exit") std::exit(1);
    EXPECT_NE(mode(), "mixed") << "the probe's second case fails";
}

}  // namespace
