#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Dialogue/Value.h"

namespace Platform::Dialogue::Detail {

// One node of a condition or assignment: a literal, a variable, or an operator over one or two operands.
struct Expression {
    enum class Kind { Literal, Variable, Not, Negate, Binary };
    enum class Operator {
        Or,
        And,
        Equal,
        NotEqual,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        Add,
        Subtract,
        Multiply,
        Divide,
        Modulo
    };

    Kind kind = Kind::Literal;
    Value literal;
    std::string variable;
    Operator op = Operator::Or;
    std::shared_ptr<const Expression> left;
    std::shared_ptr<const Expression> right;
};

using ExpressionPtr = std::shared_ptr<const Expression>;

struct ExpressionParse {
    ExpressionPtr expression;
    // Why the text is no expression; empty when it parsed.
    std::string error;
};

// Numbers, "texts" (\" and \\ escapes), true/false/null, $variables, parentheses; not/!, -, * / %, + -,
// < > <= >= (lt gt lte gte), == != (is eq neq), and/&&, or/||, from the tightest to the loosest.
[[nodiscard]] ExpressionParse ParseExpression(std::string_view text);

// A variable never set reads as null. Comparisons of different kinds are unequal and never ordered;
// arithmetic on anything but numbers (or "+" with a text) gives null, as does a division by zero.
[[nodiscard]] Value Evaluate(const Expression& expression,
                             const std::function<std::optional<Value>(const std::string&)>& variables);

}  // namespace Platform::Dialogue::Detail
