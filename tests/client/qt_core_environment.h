#pragma once
// A QCoreApplication for the whole run of a GoogleTest executable, for tests
// of classes that need Qt's event loop or application paths.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

class QtCoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "corvane_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};
