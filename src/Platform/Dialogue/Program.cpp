/*
 * Turns a script into nodes of nested statements and an optional string table into texts by line
 * id and language. Parse cuts the script into nodes, headers up to "---" and a body up to "===",
 * and gives each body to a BodyParser, which descends recursively by indentation and by if
 * keywords. A ParseError thrown at any depth is caught in Parse, logged with its line and ends the
 * load, so a script is taken whole or not at all. The string table is read afterwards, and a bad
 * one costs only the translations.
 */
#include "Platform/Dialogue/Program.h"

#include <cctype>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/CsvReader.h"

namespace Platform::Dialogue {

namespace {

using Detail::Block;
using Detail::Statement;

// Returns a view into the same characters, so the result lives no longer than `text`. The cast
// matters because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Quotes mean nothing here: "red key" in quotes still comes out as two words. Text made only of
// blanks gives no words.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        std::size_t end = i;
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0) {
            ++end;
        }
        if (end > i) {
            words.emplace_back(text.substr(i, end - i));
        }
        i = end;
    }
    return words;
}

// Thrown to leave the parser from any depth; `line` is the 1-based line in the script that the log
// message names.
struct ParseError {
    int line;
    std::string reason;
};

// A body line that is neither blank nor a comment. `content` is trimmed, so its indentation
// survives only in `indent`.
struct BodyLine {
    int indent;
    std::string content;
    int number;
};

// A tab adds 4 wherever it stands rather than filling up to a tab stop: a space and a tab give 5,
// not 4.
int IndentOf(std::string_view line) {
    int indent = 0;
    for (const char c : line) {
        if (c == ' ') {
            ++indent;
        } else if (c == '\t') {
            indent += 4;
        } else {
            break;
        }
    }
    return indent;
}

// substr stops at the end of the text, so a text shorter than the prefix is simply unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Parses the body of one node.
class BodyParser {
public:
    // The id set is shared by the parsers of all nodes in a program, which makes a written line id
    // unique across nodes. It is held by reference and must outlive the parser.
    BodyParser(std::string title, std::vector<BodyLine> lines, std::set<std::string>& lineIds)
        : title_(std::move(title)), lines_(std::move(lines)), lineIds_(lineIds) {}

    Block Parse() {
        Block block = ParseBlock(0, false);
        if (position_ < lines_.size()) {
            throw ParseError{lines_[position_].number, "unexpected indentation"};
        }
        return block;
    }

private:
    // The command keyword of a "<<...>>" line, or empty.
    static std::string Keyword(const BodyLine& line) {
        if (!StartsWith(line.content, "<<")) {
            return {};
        }
        const auto words = SplitAtBlanks(std::string_view(line.content).substr(2));
        if (words.empty()) {
            return {};
        }
        std::string word = words.front();
        // Without a blank before the closing marks they stick to the word: "<<endif>>" yields
        // "endif>>", which is cut to "endif".
        if (const auto end = word.find(">>"); end != std::string::npos) {
            word.resize(end);
        }
        return word;
    }

    // Reads statements from position_ until the lines run out, one is indented less than minIndent
    // or, inside an if, an elseif, else or endif comes up. The line that ends the block is left
    // unread for the caller. Deeper indentation alone opens no new block.
    Block ParseBlock(int minIndent, bool insideIf) {
        Block block;
        while (position_ < lines_.size()) {
            const BodyLine& line = lines_[position_];
            // This must come before the keyword test: in an if that holds an option, an
            // "<<endif>>" at the option's indentation or less has to end the option's body here,
            // as the body is parsed with insideIf false and would otherwise reject it.
            if (line.indent < minIndent) {
                break;
            }
            const std::string keyword = Keyword(line);
            if (keyword == "elseif" || keyword == "else" || keyword == "endif") {
                if (insideIf) {
                    break;
                }
                throw ParseError{line.number, "<<" + keyword + ">> without <<if>>"};
            }
            if (StartsWith(line.content, "->")) {
                block.push_back(ParseOptions());
            } else if (StartsWith(line.content, "<<")) {
                block.push_back(ParseCommand(minIndent));
            } else {
                Statement statement;
                statement.kind = Statement::Kind::Line;
                statement.sourceLine = line.number;
                statement.line = ParseText(line.content, line.number);
                block.push_back(std::move(statement));
                ++position_;
            }
        }
        return block;
    }

    // Gathers neighbouring "->" lines of exactly the same indentation into one choice. With "->
    // Yes" at 0, "Good." at 2 and "-> No" at 0, the first option gets a body of one line and the
    // second an empty one. A "->" indented deeper than an option becomes a choice inside that
    // option's body.
    Statement ParseOptions() {
        Statement statement;
        statement.kind = Statement::Kind::Options;
        const int indent = lines_[position_].indent;
        statement.sourceLine = lines_[position_].number;
        while (position_ < lines_.size() && lines_[position_].indent == indent &&
               StartsWith(lines_[position_].content, "->")) {
            const BodyLine& line = lines_[position_];
            const std::string_view words = Trim(std::string_view(line.content).substr(2));
            if (words.empty()) {
                throw ParseError{line.number, "an option has no text"};
            }
            if (words.find("<<") != std::string_view::npos) {
                throw ParseError{line.number, "an option cannot carry a command"};
            }
            Detail::OptionItem option;
            option.text = ParseText(words, line.number);
            ++position_;
            // One column deeper than the arrow is enough to belong to the option; a line at the
            // arrow's own indentation ends the body.
            option.body = ParseBlock(indent + 1, false);
            statement.options.push_back(std::move(option));
        }
        return statement;
    }

    // The text between "<<" and ">>" of the current line.
    std::string_view CommandText(const BodyLine& line) const {
        const std::string_view content = line.content;
        // The first ">>" closes the command, even one inside a quoted text.
        const auto end = content.find(">>");
        if (end == std::string_view::npos) {
            throw ParseError{line.number, "a command is not closed with '>>'"};
        }
        const std::string_view rest = Trim(content.substr(end + 2));
        // Only tags may follow a command; they are accepted and then dropped.
        if (!rest.empty() && rest.front() != '#') {
            throw ParseError{line.number, "text after '>>'"};
        }
        // For "<<jump Shop>>" the end is 11, so the 9 characters from 2 on give "jump Shop". The
        // view points into the stored line, which is not changed while parsing.
        return Trim(content.substr(2, end - 2));
    }

    // Turns a failed expression parse into a ParseError at the given line, so callers get a
    // condition that is not null. That matters because a null condition marks the else arm.
    static Detail::ExpressionPtr ParseCondition(std::string_view text, int number, const std::string& what) {
        if (Trim(text).empty()) {
            throw ParseError{number, "<<" + what + ">> needs a condition"};
        }
        auto parsed = Detail::ParseExpression(text);
        if (!parsed.expression) {
            throw ParseError{number, parsed.error};
        }
        return parsed.expression;
    }

    Statement ParseCommand(int minIndent) {
        const BodyLine& line = lines_[position_];
        const std::string_view inner = CommandText(line);
        const auto blank = inner.find_first_of(" \t");
        const std::string name(inner.substr(0, blank));
        const std::string_view rest =
            blank == std::string_view::npos ? std::string_view() : Trim(inner.substr(blank));
        Statement statement;
        statement.sourceLine = line.number;
        if (name.empty()) {
            throw ParseError{line.number, "a command has no name"};
        }
        // Leaves before position_ moves on, since ParseIf takes its line number from the current
        // line and advances by itself.
        if (name == "if") {
            return ParseIf(rest, minIndent);
        }
        ++position_;
        if (name == "set" || name == "declare") {
            statement.kind = name == "set" ? Statement::Kind::Set : Statement::Kind::Declare;
            const auto words = SplitAtBlanks(rest);
            // Blanks around "to" or "=" are required: "$gold = 5" gives three words and passes,
            // while "$gold=5" is one word and is refused.
            if (words.size() < 3 || words[0].size() < 2 || words[0].front() != '$' ||
                (words[1] != "to" && words[1] != "=")) {
                throw ParseError{line.number, "<<" + name + ">> expects $variable to value"};
            }
            statement.name = words[0];
            // The value is cut from the original text, not joined from the words, so blanks inside
            // a quoted text survive. The search starts behind the name: in "$total to 5" it begins
            // at 6 and finds "to" at 7, not the one inside "$total", leaving " 5".
            const std::string_view value =
                rest.substr(rest.find(words[1], words[0].size()) + words[1].size());
            auto parsed = Detail::ParseExpression(value);
            if (!parsed.expression) {
                throw ParseError{line.number, parsed.error};
            }
            statement.value = parsed.expression;
        } else if (name == "jump") {
            const auto words = SplitAtBlanks(rest);
            if (words.size() != 1) {
                throw ParseError{line.number, "<<jump>> expects one node"};
            }
            // Whether the target exists is not checked here; it may lie in another program the
            // runner holds, and EnterNode reports a missing one during play.
            statement.kind = Statement::Kind::Jump;
            statement.name = words.front();
        } else if (name == "stop") {
            statement.kind = Statement::Kind::Stop;
        } else {
            // Any other name becomes a command, so a misspelt keyword still parses and shows up
            // only when the runner finds no handler. Arguments stay plain words and are not
            // evaluated.
            statement.kind = Statement::Kind::Command;
            statement.name = name;
            statement.arguments = SplitAtBlanks(rest);
        }
        return statement;
    }

    // Each round reads the body for the condition in `current`, then the keyword that ended it,
    // which sets the next condition. An if, an elseif and an else thus give three branches in
    // script order, the last with a null condition. Nested ifs consume their own endif inside
    // ParseBlock.
    Statement ParseIf(std::string_view condition, int minIndent) {
        const int ifLine = lines_[position_].number;
        Statement statement;
        statement.kind = Statement::Kind::If;
        statement.sourceLine = ifLine;
        Detail::ExpressionPtr current = ParseCondition(condition, ifLine, "if");
        ++position_;
        bool sawElse = false;
        while (true) {
            // The bodies use the minimum of the surrounding block, so they need not be indented
            // deeper than the if.
            Block body = ParseBlock(minIndent, true);
            statement.branches.push_back({current, std::move(body)});
            if (position_ >= lines_.size()) {
                throw ParseError{ifLine, "<<if>> without <<endif>>"};
            }
            const BodyLine& next = lines_[position_];
            const std::string keyword = Keyword(next);
            // The body can also end at a line indented less than the surrounding block. The error
            // names the if's line, where the unclosed block began.
            if (keyword != "endif" && keyword != "elseif" && keyword != "else") {
                throw ParseError{ifLine, "<<if>> without <<endif>>"};
            }
            const std::string_view inner = CommandText(next);
            const std::string_view rest = Trim(inner.substr(keyword.size()));
            if (keyword == "endif") {
                ++position_;
                return statement;
            }
            // The else arm matches unconditionally, so neither an elseif nor a second else may
            // follow it.
            if (sawElse) {
                throw ParseError{next.number, "<<" + keyword + ">> after <<else>>"};
            }
            if (keyword == "else") {
                if (!rest.empty()) {
                    throw ParseError{next.number, "<<else>> takes no condition"};
                }
                sawElse = true;
                current = nullptr;
            } else {
                current = ParseCondition(rest, next.number, "elseif");
            }
            ++position_;
        }
    }

    // Words with tags (" #line:ID #other") and inline expressions ({EXPR}); "\" takes the next character as
    // it is.
    Detail::Text ParseText(std::string_view raw, int number) {
        Detail::Text text;
        std::string words;
        std::string tags;
        std::size_t i = 0;
        for (; i < raw.size(); ++i) {
            const char c = raw[i];
            // An escaped character skips all tests below, so a brace or "#" can be part of the
            // words. A backslash at the very end stays as it is.
            if (c == '\\' && i + 1 < raw.size()) {
                words += raw[++i];
                continue;
            }
            // Tags need a blank before them or the start of the text: "C#" stays whole, but in
            // "Room #4" the "#4" is taken as a tag.
            if (c == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])) != 0)) {
                tags = raw.substr(i);
                break;
            }
            if (c == '}') {
                throw ParseError{number, "'}' without '{'"};
            }
            if (c == '{') {
                // The first closing brace ends the expression, even one inside a quoted text.
                const auto close = raw.find('}', i);
                if (close == std::string_view::npos) {
                    throw ParseError{number, "'{' is not closed"};
                }
                auto parsed = Detail::ParseExpression(raw.substr(i + 1, close - i - 1));
                if (!parsed.expression) {
                    throw ParseError{number, parsed.error};
                }
                // The marker is numbered before the expression is stored, so it equals the
                // expression's index: "{$gold} coins, {$gems} gems" becomes "{0} coins, {1} gems",
                // the form the runner fills in.
                words += "{" + std::to_string(text.substitutions.size()) + "}";
                text.substitutions.push_back(parsed.expression);
                i = close;
                continue;
            }
            words += c;
        }
        text.text = std::string(Trim(words));
        // Texts with an id of their own count too, so giving one text a written id leaves the
        // generated ids of the others as they were.
        ++counter_;
        for (const std::string& tag : SplitAtBlanks(tags)) {
            // Other tags are dropped, and of several "#line:" tags the last one counts.
            if (StartsWith(tag, "#line:")) {
                text.id = tag.substr(6);
            }
        }
        // A bare "#line:" also ends up here. The third text of node "Shop" becomes "Shop-3";
        // adding or removing a text shifts the generated ids after it, and string table rows that
        // use them no longer fit.
        if (text.id.empty()) {
            text.id = title_ + "-" + std::to_string(counter_);
        } else if (!lineIds_.insert(text.id).second) {
            throw ParseError{number, "line id '" + text.id + "' is used twice"};
        }
        return text;
    }

    std::string title_;
    std::vector<BodyLine> lines_;
    std::set<std::string>& lineIds_;
    // Index of the next unread line, shared by all the parse methods; each one moves it past what
    // it has consumed.
    std::size_t position_ = 0;
    int counter_ = 0;
};

// Empty lines are kept, so index plus one is the line number used in messages. The parts are views
// into `text`, and a carriage return before the line break is cut off.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::optional<Program> Program::Load(std::string_view path) {
    const std::string base(path);
    const auto script = Engine::Resources::LoadText(base + ".yarn");
    if (!script) {
        Engine::Debug::LogError("Dialogue program '" + base + "' not found");
        return std::nullopt;
    }
    // The table is optional: if it cannot be loaded, nothing is logged and the script's own words
    // are used.
    const auto table = Engine::Resources::LoadText(base + ".strings.csv");
    return Parse(base, *script,
                 table ? std::optional<std::string_view>(*table) : std::optional<std::string_view>());
}

std::optional<Program> Program::Parse(std::string_view name, std::string_view script,
                                      std::optional<std::string_view> stringTable) {
    Program program;
    program.name_ = std::string(name);
    std::set<std::string> lineIds;
    const auto lines = SplitLines(script);
    try {
        std::size_t index = 0;
        while (index < lines.size()) {
            std::string title;
            int headerLine = 0;
            // Headers up to "---".
            for (; index < lines.size(); ++index) {
                // Only `title` is kept from the headers; others need a colon but are otherwise
                // ignored.
                const std::string_view line = Trim(lines[index]);
                const int number = static_cast<int>(index) + 1;
                if (line.empty() || StartsWith(line, "//")) {
                    continue;
                }
                if (line == "---") {
                    if (title.empty()) {
                        throw ParseError{number, "a node has no title"};
                    }
                    break;
                }
                const auto colon = line.find(':');
                if (colon == std::string_view::npos) {
                    throw ParseError{number, "expected a header or '---'"};
                }
                if (Trim(line.substr(0, colon)) == "title") {
                    title = std::string(Trim(line.substr(colon + 1)));
                    headerLine = number;
                    // One word, because "<<jump>>" takes exactly one word as its target.
                    if (title.empty() || title.find_first_of(" \t") != std::string::npos) {
                        throw ParseError{number, "a node title is one word"};
                    }
                    if (program.nodes_.contains(title)) {
                        throw ParseError{number, "node '" + title + "' is defined twice"};
                    }
                }
            }
            // The script ran out between nodes. That is the normal end unless a title has been
            // read and still lacks its body.
            if (index >= lines.size()) {
                if (!title.empty()) {
                    throw ParseError{headerLine, "node '" + title + "' has no body"};
                }
                break;
            }
            ++index;
            std::vector<BodyLine> body;
            bool closed = false;
            for (; index < lines.size(); ++index) {
                const std::string_view line = lines[index];
                const std::string_view trimmed = Trim(line);
                if (trimmed == "===") {
                    closed = true;
                    ++index;
                    break;
                }
                // Only a whole line can be a comment; "//" after other words stays part of the
                // text.
                if (trimmed.empty() || StartsWith(trimmed, "//")) {
                    continue;
                }
                // The indentation comes from the untrimmed line, as `trimmed` has lost it.
                body.push_back({IndentOf(line), std::string(trimmed), static_cast<int>(index) + 1});
            }
            if (!closed) {
                throw ParseError{headerLine, "node '" + title + "' is not closed with '==='"};
            }
            BodyParser parser(title, std::move(body), lineIds);
            program.nodes_[title] = Detail::Node{title, parser.Parse()};
        }
    } catch (const ParseError& error) {
        Engine::Debug::LogError("Dialogue program '" + program.name_ + "' line " +
                                std::to_string(error.line) + ": " + error.reason);
        return std::nullopt;
    }
    if (stringTable) {
        const auto rows = Localization::CsvReader::Parse(*stringTable);
        if (!rows || rows.rows.empty() || rows.rows.front().empty() || rows.rows.front().front() != "id") {
            Engine::Debug::LogError(
                "Dialogue string table '" + program.name_ + ".strings.csv' is unreadable" +
                (rows ? std::string(": its header is not id,<languages>") : ": " + rows.error));
        } else {
            const auto& header = rows.rows.front();
            for (std::size_t row = 1; row < rows.rows.size(); ++row) {
                const auto& cells = rows.rows[row];
                // Bounded by both sizes: a short row leaves languages out, and cells beyond the
                // header are ignored.
                for (std::size_t column = 1; column < cells.size() && column < header.size(); ++column) {
                    // An empty cell is not stored, so Translation finds nothing and the runner
                    // falls back to the script's text. With the header id,en,de the row
                    // "Shop-1,Hello," stores only the "en" text.
                    if (!cells[column].empty()) {
                        program.strings_[cells.front()][header[column]] = cells[column];
                    }
                }
            }
        }
    }
    return program;
}

// The pointer leads into this program's map, so it is good only as long as the program lives; null
// means there is no such node.
const Detail::Node* Program::FindNode(const std::string& title) const {
    const auto found = nodes_.find(title);
    return found == nodes_.end() ? nullptr : &found->second;
}

std::optional<std::string> Program::Translation(const std::string& lineId,
                                                const std::string& language) const {
    const auto line = strings_.find(lineId);
    if (line == strings_.end()) {
        return std::nullopt;
    }
    const auto text = line->second.find(language);
    if (text == line->second.end()) {
        return std::nullopt;
    }
    return text->second;
}

}  // namespace Platform::Dialogue
