#pragma once
// The ping monitor's suite, run by the route tests' main beside the others.

#include <memory>

#include "tests/client/app/app_services_double.h"

int runPingMonitorTests(int argc, char** argv, std::shared_ptr<corvane::app_test::LogRecorder> log);
