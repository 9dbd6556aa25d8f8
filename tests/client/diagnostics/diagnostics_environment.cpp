// A Qt application for the whole run of the diagnostics tests.

#include "tests/client/qt_core_environment.h"

namespace {
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);
}  // namespace
