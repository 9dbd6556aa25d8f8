#pragma once
// Process facts and actions of the client: names of processes, the current
// and the foreground process, and starting a program.

#include <QString>

#include <cstdint>
#include <string>

namespace corvane {

std::uint32_t current_process_id();
// The process owning the foreground window; 0 when there is none (the model
// knows it only when the GUI reports it).
std::uint32_t foreground_process_id();

// Starts a program with the parameters (none when empty), split as a command
// line, without a shell. With elevation a process without root cannot start
// it (false, last error kErrorCancelled, as a refused elevation prompt).
// Only executable files can be started (no document associations).
bool shell_execute(const QString& file, const QString& parameters, bool elevated);

// The image file name of a process (its executable's name, without folder);
// empty when no source finds it. Sources, in turn: the system process list,
// a process snapshot (only when the list is unavailable), the full image path.
std::wstring get_process_name(std::uint32_t pid);

}  // namespace corvane
