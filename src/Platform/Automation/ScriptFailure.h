#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Automation {

// Ends a script run: a command that cannot do what the line says (exit code 2) or an expectation that
// does not hold (exit code 3). The runner reports the message with the line number.
class ScriptFailure : public std::runtime_error {
public:
    static constexpr int kScriptError = 2;
    static constexpr int kExpectationFailed = 3;

    ScriptFailure(int exitCode, const std::string& message)
        : std::runtime_error(message), exitCode_(exitCode) {}
    static ScriptFailure Error(const std::string& message) { return {kScriptError, message}; }
    static ScriptFailure Expectation(const std::string& message) { return {kExpectationFailed, message}; }
    [[nodiscard]] int ExitCode() const { return exitCode_; }

private:
    int exitCode_;
};

}  // namespace Platform::Automation
