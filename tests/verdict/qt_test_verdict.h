#pragma once
// The end of a Qt Test run, for the Qt Test binaries that can skip whole.

#include "tests/verdict/skip_status.h"

class QObject;

namespace corvane_tests {

// QTest::qExec(test, argc, argv), ending with kSkippedWhole when
// initTestCase skipped, or when at least one test function ran and every
// one of them skipped, with nothing failed. A run with as many failures as
// that code ends with 1.
int exec_qt_test(QObject* test, int argc, char** argv);

}  // namespace corvane_tests
