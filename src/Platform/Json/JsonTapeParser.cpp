/*
 * Parses JSON text in one pass into a flat token list and a shared buffer of decoded strings. Run
 * skips a byte order mark, parses one value and insists that nothing but whitespace follows.
 * ParseDocument handles commas and closing brackets, and ParseValueStart handles whatever may
 * begin a value; the stack open_ links them by holding the token index of each open container.
 * Every failure goes through Error, which records the position and returns false, and the callers
 * pass that up to Run.
 */
#include "Platform/Json/JsonTapeParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Core/HexDigit.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Json/JsonTape.h"

namespace Platform::Json {

namespace {

// Bytes a string can copy as they are: printable ASCII except the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    // Control bytes and everything from 0x80 up stay false, which sends them to the checks in
    // ParseString. 0x7F counts as plain, because JSON demands escapes only below 0x20.
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c) {
        table[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    }
    return table;
}();

}  // namespace

// Good for a single Run. It writes straight into the tape's two buffers through references, so the
// tape and the text must both stay alive during the run. begin_ stays put for error positions
// while p_ advances.
class JsonTapeParser {
public:
    JsonTapeParser(std::string_view text, std::size_t maxDepth, JsonTape& tape)
        : begin_(text.data()),
          p_(text.data()),
          end_(text.data() + text.size()),
          maxDepth_(maxDepth),
          tokens_(tape.tokens_),
          strings_(tape.text_) {}

    JsonResult<void> Run() {
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF) {
            p_ += 3;
        }
        SkipSpace();
        if (!ParseDocument()) {
            // Reading error_ without a test relies on each false result having passed through
            // Error.
            return *error_;
        }
        SkipSpace();
        if (p_ != end_) {
            Error("unexpected content after the document");
            return *error_;
        }
        Push(JsonTokenKind::EndOfDocument);
        return {};
    }

private:
    // Values are parsed with an explicit stack of open containers, so depth costs no native stack.
    bool ParseDocument() {
        std::vector<uint32_t>& open = open_;
        if (!ParseValueStart()) {
            return false;
        }
        while (!open.empty()) {
            SkipSpace();
            const bool inObject = tokens_[open.back()].kind == JsonTokenKind::BeginObject;
            if (p_ == end_) {
                return Error("unexpected end of input");
            }
            const char c = *p_;
            if (c == ',') {
                ++p_;
                SkipSpace();
                if (inObject && !ParseKey()) {
                    return false;
                }
                // A value must follow the comma, so the trailing comma in [1,] fails here as an
                // unexpected character; in an object ParseKey has already refused it.
                if (!ParseValueStart()) {
                    return false;
                }
            } else if (c == (inObject ? '}' : ']')) {
                ++p_;
                Close(inObject ? JsonTokenKind::EndObject : JsonTokenKind::EndArray);
            } else {
                return Error(inObject ? "expected ',' or '}'" : "expected ',' or ']'");
            }
        }
        return true;
    }

    // A scalar, or the opening of a container together with its first key or element.
    bool ParseValueStart() {
        for (;;) {
            if (p_ == end_) {
                return Error("unexpected end of input");
            }
            switch (*p_) {
                case '{':
                    if (!Open(JsonTokenKind::BeginObject)) {
                        return false;
                    }
                    SkipSpace();
                    if (p_ != end_ && *p_ == '}') {
                        ++p_;
                        Close(JsonTokenKind::EndObject);
                        return true;
                    }
                    if (!ParseKey()) {
                        return false;
                    }
                    continue;  // the first member's value
                case '[':
                    if (!Open(JsonTokenKind::BeginArray)) {
                        return false;
                    }
                    SkipSpace();
                    if (p_ != end_ && *p_ == ']') {
                        ++p_;
                        Close(JsonTokenKind::EndArray);
                        return true;
                    }
                    continue;  // the first element
                case '"':
                    return ParseString(JsonTokenKind::String);
                case 't':
                    return Literal("true", JsonTokenKind::Boolean, true);
                case 'f':
                    return Literal("false", JsonTokenKind::Boolean, false);
                case 'n':
                    return Literal("null", JsonTokenKind::Null, false);
                default:
                    if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
                        return ParseNumber();
                    }
                    return Error("unexpected character");
            }
        }
    }

    // Leaves the cursor on the first byte of the member's value. Repeated names are not looked
    // for; each one gets its own Key token.
    bool ParseKey() {
        if (p_ == end_ || *p_ != '"') {
            return Error(p_ == end_ ? "unexpected end of input" : "expected a member name");
        }
        if (!ParseString(JsonTokenKind::Key)) {
            return false;
        }
        SkipSpace();
        if (p_ == end_ || *p_ != ':') {
            return Error("expected ':'");
        }
        ++p_;
        SkipSpace();
        return true;
    }

    // Tests the remaining length before comparing. What follows the word is left to the caller, so
    // truex passes here and fails on the x.
    bool Literal(std::string_view word, JsonTokenKind kind, bool value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
            return Error("invalid literal");
        }
        p_ += word.size();
        Push(kind).boolean = value;
        return true;
    }

    // Copies runs of plain bytes in one append and stops only for a quote, an escape, a control
    // byte or a non-ASCII byte. The token is pushed after the text is complete, because its length
    // is known only then and counts decoded bytes, not source bytes.
    bool ParseString(JsonTokenKind kind) {
        ++p_;  // opening quote
        const std::size_t start = strings_.size();
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && kPlainStringByte[static_cast<unsigned char>(*p_)]) {
                ++p_;
            }
            strings_.append(run, p_);
            if (p_ == end_) {
                return Error("unterminated string");
            }
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                break;
            }
            if (c == '\\') {
                if (!ParseEscape()) {
                    return false;
                }
            } else if (c < 0x20) {
                return Error("control character in a string must be escaped");
            } else if (!CopyUtf8Sequence()) {
                return false;
            }
        }
        if (strings_.size() > std::numeric_limits<uint32_t>::max()) {
            return Error("the document is too large");
        }
        JsonToken& token = Push(kind);
        token.textOffset = static_cast<uint32_t>(start);
        token.textLength = static_cast<uint32_t>(strings_.size() - start);
        return true;
    }

    // Enters on the backslash and leaves p_ just past the whole escape, including the second half
    // of a surrogate pair.
    bool ParseEscape() {
        ++p_;
        if (p_ == end_) {
            return Error("unterminated string");
        }
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                strings_.push_back(c);
                return true;
            case 'b':
                strings_.push_back('\b');
                return true;
            case 'f':
                strings_.push_back('\f');
                return true;
            case 'n':
                strings_.push_back('\n');
                return true;
            case 'r':
                strings_.push_back('\r');
                return true;
            case 't':
                strings_.push_back('\t');
                return true;
            case 'u': {
                uint32_t unit = 0;
                if (!Hex4(unit)) {
                    return false;
                }
                // Surrogates have no UTF-8 form of their own, so a low one may appear only as the
                // second half of a pair, which is consumed below.
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    return Error("lone low surrogate in \\u escape");
                }
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    uint32_t low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                        return Error("high surrogate not followed by a low one");
                    }
                    p_ += 2;
                    if (!Hex4(low)) {
                        return false;
                    }
                    if (low < 0xDC00 || low > 0xDFFF) {
                        return Error("high surrogate not followed by a low one");
                    }
                    // Each half supplies ten bits. For D83D and DE00 this is 0x10000 + (0x3D <<
                    // 10) + 0x200, which is 0x1F600.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                }
                Platform::AppendUtf8(strings_, unit);
                return true;
            }
            default:
                // Steps back so that the reported position is the bad letter and not the byte
                // after it.
                --p_;
                return Error("invalid escape");
        }
    }

    // Moves the cursor only once all four digits are valid, so an error points at the first of
    // them.
    bool Hex4(uint32_t& value) {
        if (end_ - p_ < 4) {
            return Error("incomplete \\u escape");
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigitValue(p_[i]);
            if (digit < 0) {
                return Error("invalid \\u escape");
            }
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        p_ += 4;
        return true;
    }

    // Copies one multi-byte character if it is well formed; length 0 stands for any defect. C3 A9
    // is copied as two bytes, while E2 82 without a third byte fails. Lead bytes 80 to C1 and F5
    // upwards match no branch.
    bool CopyUtf8Sequence() {
        const auto byte = [&](std::ptrdiff_t k) { return static_cast<unsigned char>(p_[k]); };
        const auto continuation = [&](std::ptrdiff_t k) { return k < end_ - p_ && (byte(k) & 0xC0) == 0x80; };
        const unsigned char lead = byte(0);
        std::ptrdiff_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = continuation(1) ? 2 : 0;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // The continuation tests come first because they also check the bounds for byte(1). E0
            // followed by less than A0 would be an overlong form, and ED followed by A0 or more
            // would encode a surrogate.
            if (continuation(1) && continuation(2) && !(lead == 0xE0 && byte(1) < 0xA0) &&
                !(lead == 0xED && byte(1) >= 0xA0)) {
                length = 3;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // F0 followed by less than 90 is overlong, and F4 followed by 90 or more lies beyond
            // U+10FFFF.
            if (continuation(1) && continuation(2) && continuation(3) && !(lead == 0xF0 && byte(1) < 0x90) &&
                !(lead == 0xF4 && byte(1) >= 0x90)) {
                length = 4;
            }
        }
        if (length == 0) {
            return Error("ill-formed UTF-8 in a string");
        }
        strings_.append(p_, p_ + length);
        p_ += length;
        return true;
    }

    // Checks the grammar and gathers the integer in the same pass, then chooses the token kind.
    // Integers that fit in 64 bits never pass through a double, so they stay exact.
    bool ParseNumber() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) {
            ++p_;
        }
        if (p_ == end_ || !IsDigit(*p_)) {
            return Error("invalid number");
        }
        uint64_t magnitude = 0;
        bool overflow = false;
        // A leading zero ends the integer part. In 012 the 1 is left over and the caller rejects
        // it.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && IsDigit(*p_)) {
                const auto digit = static_cast<uint64_t>(*p_ - '0');
                // Tests before multiplying, so magnitude cannot wrap. With 1844674407370955161
                // gathered so far, a next digit 5 still fits and a 6 sets overflow. Scanning goes
                // on regardless, as the conversion to double needs the end of the number.
                if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
                    overflow = true;
                } else {
                    magnitude = magnitude * 10 + digit;
                }
                ++p_;
            }
        }
        bool isFloat = false;
        if (p_ != end_ && *p_ == '.') {
            isFloat = true;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) {
                return Error("invalid number");
            }
            while (p_ != end_ && IsDigit(*p_)) {
                ++p_;
            }
        }
        bool negativeExponent = false;
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            isFloat = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) {
                negativeExponent = *p_ == '-';
                ++p_;
            }
            if (p_ == end_ || !IsDigit(*p_)) {
                return Error("invalid number");
            }
            while (p_ != end_ && IsDigit(*p_)) {
                ++p_;
            }
        }
        if (!isFloat && !overflow) {
            if (!negative) {
                Push(JsonTokenKind::Unsigned).unsignedInteger = magnitude;
                return true;
            }
            // Allows down to -2^63; anything lower falls through to the double conversion. Minus
            // zero becomes Unsigned 0, which keeps the Integer kind for negative values only.
            if (magnitude <= uint64_t{1} << 63) {
                // Negation in unsigned arithmetic keeps -2^63 exact.
                Push(magnitude == 0 ? JsonTokenKind::Unsigned : JsonTokenKind::Integer).integer =
                    static_cast<int64_t>(~magnitude + 1);
                return true;
            }
        }
        // Fractions, exponents and integers beyond 64 bits become doubles, correctly rounded.
        double value = 0;
        const auto [ptr, ec] = std::from_chars(start, p_, value);
        // from_chars reports too large and too small alike and leaves value unchanged. The
        // exponent's sign picks the outcome: 1e400 is an error, and -1e-400 becomes -0.0.
        if (ec == std::errc::result_out_of_range) {
            if (!negativeExponent) {
                return Error("number overflow");
            }
            value = negative ? -0.0 : 0.0;
        } else if (ec != std::errc() || ptr != p_ || !std::isfinite(value)) {
            return Error("invalid number");
        }
        Push(JsonTokenKind::Float).number = value;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
            ++p_;
        }
    }

    // Use the returned reference before the next Push, which may move the tokens.
    JsonToken& Push(JsonTokenKind kind) {
        const auto index = static_cast<uint32_t>(tokens_.size());
        JsonToken& token = tokens_.emplace_back();
        token.kind = kind;
        token.next = index + 1;
        return token;
    }

    // Checks the depth before consuming the bracket, so the error points at it. With maxDepth 2,
    // [[1]] passes and a third bracket is refused; with 0 only scalars parse.
    bool Open(JsonTokenKind kind) {
        if (open_.size() >= maxDepth_) {
            return Error("the document is nested deeper than " + std::to_string(maxDepth_) + " levels");
        }
        ++p_;
        // Taken before Push, while the size still equals the index the new token will get.
        open_.push_back(static_cast<uint32_t>(tokens_.size()));
        Push(kind);
        return true;
    }

    // Needs an open container. The end token is pushed first so that the new size is the index
    // just past it: for [] the opening token 0 gets next 2.
    void Close(JsonTokenKind kind) {
        Push(kind);
        tokens_[open_.back()].next = static_cast<uint32_t>(tokens_.size());
        open_.pop_back();
    }

    bool Error(const std::string& what) {
        if (!error_) {
            std::size_t line = 1;
            const char* lineStart = begin_;
            for (const char* q = begin_; q < p_; ++q) {
                if (*q == '\n') {
                    ++line;
                    lineStart = q + 1;
                }
            }
            const auto offset = static_cast<std::size_t>(p_ - begin_);
            error_ = JsonError{"syntax error at line " + std::to_string(line) + ", column " +
                                   std::to_string(p_ - lineStart + 1) + ": " + what,
                               {},
                               offset};
        }
        return false;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    std::size_t maxDepth_;
    std::vector<JsonToken>& tokens_;
    std::string& strings_;
    std::vector<uint32_t> open_;
    std::optional<JsonError> error_;
};

// Appends to the given tape, which should be empty because a reader starts at token 0. After a
// failure it holds whatever was parsed up to the error and must not be read; Parse drops it.
JsonResult<void> ParseIntoTape(std::string_view text, std::size_t maxDepth, JsonTape& tape) {
    return JsonTapeParser(text, maxDepth, tape).Run();
}

}  // namespace Platform::Json
