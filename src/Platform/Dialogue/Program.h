#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Dialogue/Detail/Statement.h"

namespace Platform::Dialogue {

// A parsed dialogue script: its nodes by title, and the translations of its lines by line id and language.
//
// Script text: a node is header lines ("title: Name"; others are ignored), "---", the body, "===". Body
// lines:
//   Speaker: words #line:ID        a line (without a #line tag its id is "<node>-<n>", n counting lines and
//                                  options of the node from 1); {EXPR} inside the words is filled in
//   -> words #line:ID              an option; the lines indented under it are its body; options next to each
//                                  other form one choice
//   <<if EXPR>> <<elseif EXPR>> <<else>> <<endif>>, <<set $x to EXPR>>, <<declare $x = EXPR>>,
//   <<jump Node>>, <<stop>>, and any other <<name a b>>: a command with its arguments split at blanks
//   // a comment
class Program {
public:
    // The resource "<path>.yarn" with the optional string table "<path>.strings.csv" (header "id,<language
    // codes...>"). Logs and gives nothing when the script is missing or does not parse.
    [[nodiscard]] static std::optional<Program> Load(std::string_view path);
    // The same from texts; `name` is what the error messages call the program.
    [[nodiscard]] static std::optional<Program> Parse(std::string_view name, std::string_view script,
                                                      std::optional<std::string_view> stringTable = {});

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool HasNode(const std::string& title) const { return nodes_.contains(title); }
    // Null when the program holds no such node.
    [[nodiscard]] const Detail::Node* FindNode(const std::string& title) const;
    // The translation of a line into a language; nothing when the table has no such cell or it is empty.
    [[nodiscard]] std::optional<std::string> Translation(const std::string& lineId,
                                                         const std::string& language) const;

private:
    std::string name_;
    std::map<std::string, Detail::Node> nodes_;
    // line id -> language -> text
    std::map<std::string, std::map<std::string, std::string>> strings_;
};

}  // namespace Platform::Dialogue
