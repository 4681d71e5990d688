/*
 * Gives command handlers checked access to a line's arguments and to files named by the script.
 * Bad numbers and failed writes are thrown as ScriptFailure, which ScriptRunner turns into the end
 * of the run.
 */
#include "Platform/Automation/ScriptContext.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"

namespace Platform::Automation {

ScriptContext::ScriptContext(const Script& script, Options options, Async::CancellationToken token)
    : script_(script), options_(std::move(options)), token_(std::move(token)) {}

std::filesystem::path ScriptContext::ResolvePath(const std::string& name) const {
    const std::filesystem::path path(name);
    if (path.is_absolute() || options_.baseDir.empty()) {
        return path;
    }
    return options_.baseDir / path;
}

float ScriptContext::Number(const ScriptLine& line, std::size_t index) {
    if (index >= line.args.size()) {
        throw ScriptFailure::Error(line.command + ": missing argument " + std::to_string(index + 1));
    }
    const std::string& text = line.args[index];
    float value = 0;
    // from_chars accepts no leading '+', so it is stepped over: "+5" reads as 5.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole argument must be used up, so "12px" fails. from_chars does parse "inf" and "nan";
    // isfinite turns them away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw ScriptFailure::Error(line.command + ": \"" + text + "\" is not a number");
    }
    return value;
}

int ScriptContext::Integer(const ScriptLine& line, std::size_t index) {
    const float value = Number(line, index);
    // The bound is tested before the cast, which would be undefined for a value outside int's
    // range.
    if (value != std::floor(value) || std::abs(value) > 1e9F) {
        throw ScriptFailure::Error(line.command + ": \"" + line.args[index] + "\" is not a whole number");
    }
    return static_cast<int>(value);
}

void ScriptContext::WriteFile(const std::string& name, const std::string& contents) const {
    const auto path = ResolvePath(name);
    // A folder that cannot be created is not reported here; opening the file then fails and the
    // check below throws.
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Flushes first, so a late write error still shows in the stream state.
    out.close();
    if (!out) {
        throw ScriptFailure::Error("cannot write " + path.string());
    }
}

}  // namespace Platform::Automation
