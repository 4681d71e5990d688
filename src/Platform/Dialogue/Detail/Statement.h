#pragma once

#include <string>
#include <vector>

#include "Platform/Dialogue/Detail/Expression.h"

namespace Platform::Dialogue::Detail {

struct Statement;
using Block = std::vector<Statement>;

// A spoken text: a line or an option's words, with "{0}", "{1}"... where its inline expressions go.
struct Text {
    std::string id;
    std::string text;
    std::vector<ExpressionPtr> substitutions;
};

struct OptionItem {
    Text text;
    Block body;
};

// One arm of an if; the else arm has no condition.
struct Branch {
    ExpressionPtr condition;
    Block body;
};

struct Statement {
    enum class Kind { Line, Options, Command, If, Set, Declare, Jump, Stop };
    Kind kind = Kind::Line;
    // 1-based, in the script file.
    int sourceLine = 0;
    Text line;
    std::vector<OptionItem> options;
    std::string name;  // command name, variable name or jump target
    std::vector<std::string> arguments;
    std::vector<Branch> branches;
    ExpressionPtr value;
};

struct Node {
    std::string title;
    Block body;
};

}  // namespace Platform::Dialogue::Detail
