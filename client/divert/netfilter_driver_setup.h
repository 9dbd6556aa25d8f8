#pragma once
// The NetFilter driver as the program runs it on Linux: the driver model
// (nf_driver_model.h) put in place at start-up when the driver's device
// entry in the system model (`system/devices/nfcorvan`) exists, so that the
// driver probe finds NetFilter and the diversion attaches to the queue
// driver in the program's own network namespace; removed again when the
// program ends, after the last proxy has gone. Without the entry nothing is
// touched and the driver counts as not installed; a service an earlier run
// left registered (it did not end in order) is taken away then.
//
// The entry holds "key = value" lines (device_entry.h), both optional:
//   queue-number = 7430    the first of the driver's two NFQUEUE queues; the
//                          next is its flow control's
//   log-group = 7430       the NFLOG group of the read-only IP view
// An empty entry installs the driver with these defaults.
//
// Threads: the thread that runs start-up.

#include <filesystem>
#include <optional>
#include <string>

#include "compat/netfilter/nf_queue_driver.h"

namespace corvane {

class NetFilterDriverSetup {
public:
    // The system model's device entry of the NetFilter driver.
    static std::filesystem::path default_device_entry();
    // The driver's settings from the entry's text; nullopt with the reason
    // in `error` when the text is not valid.
    static std::optional<nfapi::model::QueueDriverOptions> parse(const std::string& text, std::string* error);

    explicit NetFilterDriverSetup(std::filesystem::path device_entry = default_device_entry());
    ~NetFilterDriverSetup();
    NetFilterDriverSetup(const NetFilterDriverSetup&) = delete;
    NetFilterDriverSetup& operator=(const NetFilterDriverSetup&) = delete;

    // Reads the entry and installs the driver model when there is one.
    // False (logged) when the entry cannot be read as one
    // (device_entry::read), is not valid, or the model cannot be
    // installed; the program then goes on without the driver.
    bool start();
    // Removes the model this object installed; nothing otherwise.
    void stop();
    bool installed() const { return installed_; }

private:
    std::filesystem::path device_entry_;
    bool installed_ = false;
};

}  // namespace corvane
