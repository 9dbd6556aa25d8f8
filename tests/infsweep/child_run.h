#pragma once
// Runs a program to its end as a child with some environment variables
// changed, collecting both output streams and how it ended.

#include <map>
#include <string>
#include <vector>

struct ChildRun {
    std::string out;
    std::string err;
    bool exited = false;  // false: killed by a signal, or stopped as hung
    int status = -1;
};

// A child that writes nothing and does not end for a minute is taken as hung
// and killed (exited false): a guard against blocking, not a time limit.
ChildRun run_child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment);

// The lines of a text, without their ends.
std::vector<std::string> lines_of(const std::string& text);
