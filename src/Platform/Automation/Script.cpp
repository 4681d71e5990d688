/*
 * Turns script text into numbered command lines, taken from a string or from a file that is read
 * whole and handed to the same parser. A line is trimmed, skipped if blank or a comment, and cut
 * at its first blank into command and rest; the rest is then split into arguments. The first line
 * with an open quote ends parsing with an error and no script.
 */
#include "Platform/Automation/Script.h"

#include <fstream>
#include <sstream>

namespace Platform::Automation {
namespace {

// Strips '\r' too, which Windows line ends leave before the '\n'. The result is a view into the
// caller's text, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits at blanks; quotes group. False on an unterminated quote.
bool Tokenize(std::string_view text, std::vector<std::string>& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        std::string token;
        // A quote groups only at the start of a token: a"b c" becomes the two tokens a"b and c".
        // An empty pair of quotes gives an empty argument.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                // A backslash before any other character stays in the token as written.
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    token += text[i + 1];
                    i += 2;
                    continue;
                }
                if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                token += text[i++];
            }
            if (!closed) {
                return false;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                token += text[i++];
            }
        }
        out.push_back(std::move(token));
    }
    return true;
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string name, std::string& error) {
    Script script;
    script.name_ = std::move(name);
    int number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so error messages match the file's
        // line numbers.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ScriptLine parsed;
        parsed.number = number;
        const std::size_t blank = line.find_first_of(" \t");
        parsed.command = std::string(line.substr(0, blank));
        if (blank != std::string_view::npos) {
            parsed.rest = std::string(Trim(line.substr(blank)));
        }
        if (!Tokenize(parsed.rest, parsed.args)) {
            error = script.name_ + ":" + std::to_string(number) + ": unterminated quote";
            return std::nullopt;
        }
        script.lines_.push_back(std::move(parsed));
    }
    return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path.string();
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path.string(), error);
}

}  // namespace Platform::Automation
