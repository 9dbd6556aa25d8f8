#pragma once
// pnputil of the model machine. "/delete-driver <name>" deletes a driver
// package from the model's INF folder (<Windows>/inf): its INF file and the
// precompiled PNF file beside it, looked up as NTFS does (exact name first,
// then without regard to case), removed relative to the folder and never
// through a link. The call and each file it removes are journalled.
//
// The model's "pnputil.knob" file (one word) changes what it does, for tests
// and demonstrations: "leave-inf" or "leave-pnf" keeps that file, "fail"
// deletes nothing and fails, "absent" makes the tool missing, so that it
// cannot be started. Without the file (or empty) it deletes both files.
//
// Threads: any; each call reads the knob afresh.

#include "client/platform/model/model_command_runner.h"

#include <string>
#include <vector>

namespace corvane {

class PnpUtilModel {
public:
    static ToolResult run(const std::vector<std::string>& arguments);
    // False while the knob says "absent".
    static bool installed();
    // Makes the model command runner start this tool for "pnputil".
    static void register_tool();
};

}  // namespace corvane
