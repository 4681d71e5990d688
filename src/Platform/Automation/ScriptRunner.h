#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"

namespace Platform::Automation {

class CommandRegistry;

// Runs a script from the next frame on, one command after another; commands that take time (waits, taps,
// drags) span frames. A failing line stops the run with "<script>:<line>: <message>" on stderr and in the
// log, and its exit code: 2 for script errors (an unknown command, bad arguments, a missing node), 3 for
// expectations that do not hold.
class ScriptRunner {
public:
    ScriptRunner(Script script, ScriptContext::Options options, CommandRegistry& registry);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Starts at the next frame. When the run fails or quits, the application is asked to quit with its
    // exit code; at the end of the script too when `quitAtEnd`.
    void Start(bool quitAtEnd);

    [[nodiscard]] bool IsFinished() const { return finished_; }
    [[nodiscard]] int ExitCode() const { return exitCode_; }
    [[nodiscard]] const std::string& Error() const { return error_; }
    // The line being run (0 before the first and after the last).
    [[nodiscard]] int CurrentLine() const { return currentLine_; }

private:
    Async::Task<> Run(bool quitAtEnd);
    void Finish(int exitCode, const std::string& error, bool quit);

    Script script_;
    CommandRegistry& registry_;
    Async::CancellationTokenSource cancel_;
    std::unique_ptr<ScriptContext> context_;
    Async::Task<> run_;
    bool finished_ = false;
    int exitCode_ = 0;
    std::string error_;
    int currentLine_ = 0;
};

}  // namespace Platform::Automation
