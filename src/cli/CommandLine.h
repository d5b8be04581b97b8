#pragma once

#include "common/Language.h"

#include <QStringList>
#include <optional>

// The program without its window: "corvelo COMMAND PROJECT ..." writes the same files the
// window's commands write, through the same services, and exits.
namespace CommandLine {

enum ExitCode { Success = 0, UsageError = 1, ProjectUnavailable = 2, CommandFailed = 3 };

// True when the arguments ask for the command line rather than the window.
bool wanted(int argc, char* argv[]);
// The language asked for the window with "corvelo --lang pt|en" (kept for this run only).
std::optional<Language::Code> window_language(int argc, char* argv[]);
// Headless: the offscreen platform unless one was chosen, so no display is ever needed and
// charts come out the same on every machine.
void prepare_platform();
// Runs the command named in arguments (arguments[0] is the program); returns the exit code.
int run(const QStringList& arguments);
// The same from the process's own arguments, taken as bytes: one that is not UTF-8 is refused
// (exit 1, naming it) rather than changed.
int run(int argc, char* argv[]);

} // namespace CommandLine
