#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Automation {

// One command line of a script: its line number, the command and its arguments. Arguments are split at
// spaces; "double quotes" keep spaces (with \" and \\ inside). `rest` is everything after the command
// as written, for commands that take free text ("type", "expect-text").
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    std::string rest;
};

// A parsed script: one command a line, '#' starts a comment line, blank lines are skipped.
class Script {
public:
    static std::optional<Script> Parse(std::string_view text, std::string name, std::string& error);
    static std::optional<Script> Load(const std::filesystem::path& path, std::string& error);

    [[nodiscard]] const std::vector<ScriptLine>& Lines() const { return lines_; }
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<ScriptLine> lines_;
};

}  // namespace Platform::Automation
