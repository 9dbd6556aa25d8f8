#pragma once
// Where the frame-timing service of the system model listens for the games'
// presents (<model root>/frametiming.sock), and the GPU busy time they
// report as performance-counter GPU engines ("engtype_3D" of their process).

#include <filesystem>

namespace corvane {

std::filesystem::path frame_timing_feed_path();
// Points the frame-timing service at the model (feed, /proc, the model's
// sys root) and adds its GPU engines to the counters, once per process.
void configure_frame_timing_service();
// Tests only: the /proc tree the service reads (empty: the host's).
void set_frame_timing_proc_root_for_tests(const std::filesystem::path& root);

}  // namespace corvane
