#pragma once
// How a test binary tells ctest that it skipped: by its exit status alone
// (each test's SKIP_RETURN_CODE). A pattern in the output marked a binary
// skipped whatever its status, and so hid the failures of its other cases.

namespace corvane_tests {

// The status of a binary whose every case skipped: ctest's convention.
inline constexpr int kSkippedWhole = 77;

}  // namespace corvane_tests
