/*
 * Turns the text of an expression into a value in three steps: Tokenize cuts it into tokens,
 * Parser builds a tree of shared nodes, and Evaluate walks that tree. The parser has one method
 * per level of precedence, from Or, the loosest, down to Primary, and each level reads its
 * operands through the next tighter one. Errors in the text are reported as a message together
 * with a null tree. Evaluate has no error channel of its own: an operation that does not fit its
 * operands gives null, or false for an ordering.
 */
#include "Platform/Dialogue/Detail/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace Platform::Dialogue::Detail {

namespace {

using Op = Expression::Operator;

// text is the spelling as written, with the '$' of a variable, except for Text, where it is the
// content without quotes and escapes. number has a meaning for Number alone.
struct Token {
    enum class Kind { Number, Text, Word, Variable, Symbol, End };
    Kind kind = Kind::End;
    std::string text;
    double number = 0;
};

bool IsWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values. The '.' makes
    // "$player.gold" one variable.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

// Splits the text into tokens; the error names the first character that starts none.
std::vector<Token> Tokenize(std::string_view text, std::string& error) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            std::size_t end = i;
            // Takes digits and dots greedily and leaves the judgement to from_chars: "1.2.3" is
            // read whole, from_chars stops after "1.2", and the text is rejected instead of being
            // split into two numbers. A minus sign is not part of a number; Unary handles it.
            while (end < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.')) {
                ++end;
            }
            Token token{Token::Kind::Number, std::string(text.substr(i, end - i)), 0};
            const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, token.number);
            if (ec != std::errc() || ptr != text.data() + end) {
                error = "bad number '" + token.text + "'";
                return {};
            }
            tokens.push_back(std::move(token));
            i = end;
            continue;
        }
        if (c == '"') {
            std::string value;
            std::size_t end = i + 1;
            bool closed = false;
            while (end < text.size()) {
                // The backslash is dropped and the next character is kept as it is, so \" gives a
                // quote and \n gives the letter n.
                if (text[end] == '\\' && end + 1 < text.size()) {
                    value += text[end + 1];
                    end += 2;
                } else if (text[end] == '"') {
                    closed = true;
                    ++end;
                    break;
                } else {
                    value += text[end++];
                }
            }
            if (!closed) {
                error = "a text is not closed";
                return {};
            }
            tokens.push_back({Token::Kind::Text, std::move(value), 0});
            i = end;
            continue;
        }
        if (c == '$' || std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_') {
            std::size_t end = i + 1;
            while (end < text.size() && IsWordChar(text[end])) {
                ++end;
            }
            const auto kind = c == '$' ? Token::Kind::Variable : Token::Kind::Word;
            // The '$' alone leaves end just behind it, which means that no name followed.
            if (kind == Token::Kind::Variable && end == i + 1) {
                error = "a variable needs a name after '$'";
                return {};
            }
            tokens.push_back({kind, std::string(text.substr(i, end - i)), 0});
            i = end;
            continue;
        }
        // Tried before the single characters; otherwise "<=" would become "<" and "=". At the last
        // character substr returns one character, which matches none of these.
        static constexpr std::string_view kTwo[] = {"==", "!=", "<=", ">=", "&&", "||"};
        bool matched = false;
        for (std::string_view symbol : kTwo) {
            if (text.substr(i, 2) == symbol) {
                tokens.push_back({Token::Kind::Symbol, std::string(symbol), 0});
                i += 2;
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        // A single '=' becomes a token although no parser rule accepts it, so "$a = 1" fails in
        // ParseAll with "unexpected '='".
        if (std::string_view("<>!+-*/%()=").find(c) != std::string_view::npos) {
            tokens.push_back({Token::Kind::Symbol, std::string(1, c), 0});
            ++i;
            continue;
        }
        error = std::string("unexpected '") + c + "'";
        return {};
    }
    // The End token lets Peek index without a bounds check: the parser does not step past it,
    // since Accept takes symbols and words only and Primary fails on End.
    tokens.push_back({Token::Kind::End, {}, 0});
    return tokens;
}

// Recursive descent over the tokens. A null result means failure and travels up through all
// levels, while the reason waits in error_. The token list must end with End.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    ExpressionPtr ParseAll(std::string& error) {
        ExpressionPtr result = Or();
        // A complete expression followed by more tokens is an error: "1 2" gives "unexpected '2'".
        if (result && Peek().kind != Token::Kind::End) {
            Fail("unexpected '" + Peek().text + "'");
        }
        error = error_;
        return error_.empty() ? result : nullptr;
    }

private:
    const Token& Peek() const { return tokens_[position_]; }
    // Moves on only when a spelling matches. Text tokens are refused first, so a quoted "and" is
    // not taken for the operator. Words match in lower case only.
    bool Accept(std::initializer_list<std::string_view> spellings) {
        const Token& token = Peek();
        if (token.kind != Token::Kind::Symbol && token.kind != Token::Kind::Word) {
            return false;
        }
        for (std::string_view spelling : spellings) {
            if (token.text == spelling) {
                ++position_;
                return true;
            }
        }
        return false;
    }
    ExpressionPtr Fail(std::string reason) {
        // The first reason is kept, as it is the closest to the place where parsing went wrong.
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return nullptr;
    }
    static ExpressionPtr Binary(Op op, ExpressionPtr left, ExpressionPtr right) {
        // A missing operand makes the whole node null, so the calling loop ends and Evaluate can
        // follow both children without a check.
        if (!left || !right) {
            return nullptr;
        }
        auto node = std::make_shared<Expression>();
        node->kind = Expression::Kind::Binary;
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    // "$a or $b and $c" becomes or($a, and($b, $c)), because the right operand is read by And
    // before the loop looks for the next "or".
    ExpressionPtr Or() {
        ExpressionPtr left = And();
        while (left && Accept({"or", "||"})) {
            left = Binary(Op::Or, left, And());
        }
        return left;
    }
    ExpressionPtr And() {
        ExpressionPtr left = Not();
        while (left && Accept({"and", "&&"})) {
            left = Binary(Op::And, left, Not());
        }
        return left;
    }
    // Sits above Comparison, so "not $a == 1" means not ($a == 1), and "!" behaves the same. The
    // recursion allows "not not $a". As a right operand of a comparison it needs parentheses: "1
    // == not true" is rejected.
    ExpressionPtr Not() {
        if (Accept({"not", "!"})) {
            ExpressionPtr operand = Not();
            if (!operand) {
                return nullptr;
            }
            auto node = std::make_shared<Expression>();
            node->kind = Expression::Kind::Not;
            node->left = std::move(operand);
            return node;
        }
        return Comparison();
    }
    // A chain groups from the left: "1 < 2 < 3" compares the bool from "1 < 2" with 3, which
    // Evaluate answers with false. Tokens are whole symbols, so the order of these tests does not
    // matter.
    ExpressionPtr Comparison() {
        ExpressionPtr left = Additive();
        while (left) {
            if (Accept({"==", "is", "eq"})) {
                left = Binary(Op::Equal, left, Additive());
            } else if (Accept({"!=", "neq"})) {
                left = Binary(Op::NotEqual, left, Additive());
            } else if (Accept({"<=", "lte"})) {
                left = Binary(Op::LessEqual, left, Additive());
            } else if (Accept({">=", "gte"})) {
                left = Binary(Op::GreaterEqual, left, Additive());
            } else if (Accept({"<", "lt"})) {
                left = Binary(Op::Less, left, Additive());
            } else if (Accept({">", "gt"})) {
                left = Binary(Op::Greater, left, Additive());
            } else {
                break;
            }
        }
        return left;
    }
    // Folding into left as it goes makes "10 - 4 - 3" equal 3; recursion on the right side would
    // give 9.
    ExpressionPtr Additive() {
        ExpressionPtr left = Multiplicative();
        while (left) {
            if (Accept({"+"})) {
                left = Binary(Op::Add, left, Multiplicative());
            } else if (Accept({"-"})) {
                left = Binary(Op::Subtract, left, Multiplicative());
            } else {
                break;
            }
        }
        return left;
    }
    // The three operators share one level and group from the left, so "10 / 4 * 2" is 5.
    ExpressionPtr Multiplicative() {
        ExpressionPtr left = Unary();
        while (left) {
            if (Accept({"*"})) {
                left = Binary(Op::Multiply, left, Unary());
            } else if (Accept({"/"})) {
                left = Binary(Op::Divide, left, Unary());
            } else if (Accept({"%"})) {
                left = Binary(Op::Modulo, left, Unary());
            } else {
                break;
            }
        }
        return left;
    }
    // Binds tighter than '*', and Multiplicative reads both of its operands here, so "2 * -3"
    // needs no parentheses.
    ExpressionPtr Unary() {
        if (Accept({"-"})) {
            ExpressionPtr operand = Unary();
            if (!operand) {
                return nullptr;
            }
            auto node = std::make_shared<Expression>();
            node->kind = Expression::Kind::Negate;
            node->left = std::move(operand);
            return node;
        }
        return Primary();
    }
    ExpressionPtr Primary() {
        const Token token = Peek();
        auto node = std::make_shared<Expression>();
        // The literal cases set only the value and rely on the kind a new node starts with.
        switch (token.kind) {
            case Token::Kind::Number:
                node->literal = token.number;
                break;
            case Token::Kind::Text:
                node->literal = token.text;
                break;
            case Token::Kind::Variable:
                node->kind = Expression::Kind::Variable;
                node->variable = token.text;
                break;
            case Token::Kind::Word:
                if (token.text == "true" || token.text == "false") {
                    node->literal = token.text == "true";
                } else if (token.text == "null") {
                    node->literal = nullptr;
                } else {
                    return Fail("unexpected '" + token.text + "'");
                }
                break;
            case Token::Kind::Symbol:
                // Starts again at the loosest level. The parentheses leave no node of their own,
                // since the nesting already records the grouping. This branch returns directly
                // because Accept has stepped past the ')'; the step at the end would skip one more
                // token.
                if (token.text == "(") {
                    ++position_;
                    ExpressionPtr inner = Or();
                    if (!inner) {
                        return nullptr;
                    }
                    if (!Accept({")"})) {
                        return Fail("missing ')'");
                    }
                    return inner;
                }
                return Fail("unexpected '" + token.text + "'");
            case Token::Kind::End:
                return Fail("an expression is missing");
        }
        ++position_;
        return node;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    std::string error_;
};

bool Equal(const Value& left, const Value& right) {
    return left == right;
}

}  // namespace

// Gives either a tree and an empty error, or a null tree and a reason. Empty text is an error too:
// "an expression is missing". Tokens and nodes copy their strings, so the tree does not depend on
// text after the call.
ExpressionParse ParseExpression(std::string_view text) {
    std::string error;
    std::vector<Token> tokens = Tokenize(text, error);
    if (!error.empty()) {
        return {nullptr, error};
    }
    Parser parser(std::move(tokens));
    ExpressionPtr expression = parser.ParseAll(error);
    return {expression, error};
}

// Computes a node from its children, recursively. Nodes need the children their kind implies,
// which the parser ensures. variables receives the name with its '$' and is asked again for each
// occurrence that is reached.
Value Evaluate(const Expression& expression,
               const std::function<std::optional<Value>(const std::string&)>& variables) {
    switch (expression.kind) {
        case Expression::Kind::Literal:
            return expression.literal;
        case Expression::Kind::Variable:
            // An unknown variable reads as null, so it can be tested with "== null".
            return variables(expression.variable).value_or(Value(nullptr));
        case Expression::Kind::Not:
            return !IsTruthy(Evaluate(*expression.left, variables));
        case Expression::Kind::Negate: {
            const Value operand = Evaluate(*expression.left, variables);
            if (const double* number = std::get_if<double>(&operand)) {
                return -*number;
            }
            return nullptr;
        }
        case Expression::Kind::Binary:
            break;
    }
    // Both sides of and/or are only read when needed.
    if (expression.op == Op::Or) {
        // The result is a bool and not the value of the deciding operand.
        return IsTruthy(Evaluate(*expression.left, variables)) ||
               IsTruthy(Evaluate(*expression.right, variables));
    }
    if (expression.op == Op::And) {
        return IsTruthy(Evaluate(*expression.left, variables)) &&
               IsTruthy(Evaluate(*expression.right, variables));
    }
    const Value left = Evaluate(*expression.left, variables);
    const Value right = Evaluate(*expression.right, variables);
    switch (expression.op) {
        case Op::Equal:
            // Values of different types are unequal and nothing is converted: 1 == "1" is false.
            return Equal(left, right);
        case Op::NotEqual:
            return !Equal(left, right);
        default:
            break;
    }
    // get_if gives a null pointer for any other type, so these four pointers tell which operand
    // types are present.
    const double* a = std::get_if<double>(&left);
    const double* b = std::get_if<double>(&right);
    const std::string* textA = std::get_if<std::string>(&left);
    const std::string* textB = std::get_if<std::string>(&right);
    switch (expression.op) {
        case Op::Less:
        case Op::Greater:
        case Op::LessEqual:
        case Op::GreaterEqual: {
            int order = 0;
            if (a != nullptr && b != nullptr) {
                order = *a < *b ? -1 : (*a > *b ? 1 : 0);
            } else if (textA != nullptr && textB != nullptr) {
                // Texts are ordered character by character, not by numeric value, so "10" comes
                // before "9".
                order = textA->compare(*textB) < 0 ? -1 : (textA->compare(*textB) > 0 ? 1 : 0);
            } else {
                // Mixed or unordered types make all four comparisons false, so 1 < "2" and 1 >=
                // "2" are both false, and negating one does not give the other.
                return false;
            }
            if (expression.op == Op::Less) {
                return order < 0;
            }
            if (expression.op == Op::Greater) {
                return order > 0;
            }
            if (expression.op == Op::LessEqual) {
                return order <= 0;
            }
            return order >= 0;
        }
        case Op::Add:
            if (a != nullptr && b != nullptr) {
                return *a + *b;
            }
            // One text is enough to join both sides. As sums group from the left, 1 + 2 + "a" adds
            // the numbers first, while "a" + 1 + 2 appends them one after the other. Without a
            // text, a pair such as true + 1 gives null.
            if (textA != nullptr || textB != nullptr) {
                return ToText(left) + ToText(right);
            }
            return nullptr;
        case Op::Subtract:
            return a != nullptr && b != nullptr ? Value(*a - *b) : Value(nullptr);
        case Op::Multiply:
            return a != nullptr && b != nullptr ? Value(*a * *b) : Value(nullptr);
        case Op::Divide:
            // A zero divisor gives null instead of infinity; the same holds for the remainder
            // below.
            return a != nullptr && b != nullptr && *b != 0 ? Value(*a / *b) : Value(nullptr);
        case Op::Modulo:
            // fmod works on fractions and keeps the sign of the left side: 5.5 % 2 is 1.5 and -7 %
            // 3 is -1.
            return a != nullptr && b != nullptr && *b != 0 ? Value(std::fmod(*a, *b)) : Value(nullptr);
        default:
            return nullptr;
    }
}

}  // namespace Platform::Dialogue::Detail
