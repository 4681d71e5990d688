#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Automation {

class Script;
struct ScriptLine;

// What a command handler works with while a script runs.
class ScriptContext {
public:
    struct Options {
        // Draws the current frame and writes it as a PNG; false with the reason when it cannot.
        std::function<bool(const std::filesystem::path&, std::string&)> screenshot;
        // Relative file names of the script are taken from here (empty: the working folder).
        std::filesystem::path baseDir;
    };

    ScriptContext(const Script& script, Options options, Async::CancellationToken token);

    [[nodiscard]] const Script& GetScript() const { return script_; }
    [[nodiscard]] const Options& GetOptions() const { return options_; }
    // Cancelled when the run is abandoned (the runner goes away).
    [[nodiscard]] const Async::CancellationToken& Token() const { return token_; }
    [[nodiscard]] std::filesystem::path ResolvePath(const std::string& name) const;

    // Argument readers: throw a script error naming the argument when it is not a number.
    [[nodiscard]] static float Number(const ScriptLine& line, std::size_t index);
    [[nodiscard]] static int Integer(const ScriptLine& line, std::size_t index);
    // Writes a text file, creating its folder; throws a script error when it cannot.
    void WriteFile(const std::string& name, const std::string& contents) const;

    // Ends the run after the current command with this exit code (the "quit" command).
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        quitCode_ = exitCode;
    }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    [[nodiscard]] int QuitCode() const { return quitCode_; }

private:
    const Script& script_;
    Options options_;
    Async::CancellationToken token_;
    bool quitRequested_ = false;
    int quitCode_ = 0;
};

}  // namespace Platform::Automation
