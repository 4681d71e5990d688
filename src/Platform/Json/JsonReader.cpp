/*
 * Walks a token tape from front to back and turns its tokens into C++ values. The index pos_ is
 * the whole read position: the Begin and Next methods move it through containers and keep path_ in
 * step, while the scalar reads defined here check the token's kind, convert it and step past it
 * only on success. Reads that cannot go on end in Fail, which stores the first message together
 * with the path at that moment. ReadValue copies a whole subtree into the object model instead of
 * a typed member.
 */
#include "Platform/Json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Json/JsonSettings.h"

namespace Platform::Json {

namespace {

// Succeeds only if the number uses up the whole text: "12" parses, while "12x", "12 " and empty
// text do not. from_chars takes no leading plus, so one is skipped, but for unsigned targets only:
// "+5" reads as a uint64_t and is refused as an int64_t. ReadDouble uses this too.
template <class N>
bool ParseWhole(std::string_view text, N& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    if constexpr (std::is_unsigned_v<N>) {
        if (*begin == '+') {
            ++begin;
        }
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

std::string FormatDouble(double value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

}  // namespace

// Keeps references to the tape and the settings, so both must outlive the reader. The reserve only
// spares reallocations up to 16 open containers; deeper nesting still works.
JsonReader::JsonReader(const JsonTape& tape, const JsonSettings& settings)
    : tape_(tape), tokens_(tape.Tokens()), settings_(settings) {
    path_.reserve(16);
}

// Pushes a frame that NextMember pops when it meets the end token, so a caller has to loop until
// NextMember returns false. On a token of another kind neither the cursor nor the path moves.
bool JsonReader::BeginObject() {
    if (PeekKind() != JsonTokenKind::BeginObject) {
        return Expected("an object");
    }
    ++pos_;
    path_.push_back(Frame{false, -1, {}});
    return true;
}

// Leaves the cursor on the member's value, which the caller must read or Skip before calling
// again; otherwise the value's token would be taken for the next key. The returned key points into
// the tape's text buffer and stays valid as long as the tape does. False means the object has
// ended and its end token is consumed.
bool JsonReader::NextMember(std::string_view& key) {
    const JsonToken& token = tokens_[pos_];
    if (token.kind == JsonTokenKind::EndObject) {
        ++pos_;
        path_.pop_back();
        return false;
    }
    // Only a key can follow inside an object: the tape comes from a validated parse.
    key = tape_.Text(token);
    // Recorded before the value is read, so that a failure inside the value reports this member's
    // path.
    path_.back().key = key;
    ++pos_;
    return true;
}

bool JsonReader::BeginArray() {
    if (PeekKind() != JsonTokenKind::BeginArray) {
        return Expected("an array");
    }
    ++pos_;
    path_.push_back(Frame{true, -1, {}});
    return true;
}

// The index starts at -1 and is raised before each element is read, so the first element is 0. As
// with NextMember, the caller must consume one value per true result.
bool JsonReader::NextElement() {
    if (tokens_[pos_].kind == JsonTokenKind::EndArray) {
        ++pos_;
        path_.pop_back();
        return false;
    }
    ++path_.back().index;
    return true;
}

// Accepts any integer, with nonzero as true, and the words "true" and "false" in any ASCII case.
// The texts "1" and "0", floats and null are errors.
bool JsonReader::ReadBool(bool& value) {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::Boolean:
            value = token.boolean;
            break;
        case JsonTokenKind::Integer:
        case JsonTokenKind::Unsigned:
            value = token.integer != 0;
            break;
        case JsonTokenKind::String: {
            const std::string_view text = Text(token);
            if (EqualsIgnoreAsciiCase(text, "true")) {
                value = true;
            } else if (EqualsIgnoreAsciiCase(text, "false")) {
                value = false;
            } else {
                return Fail("\"" + std::string(text) + "\" is not a boolean");
            }
            break;
        }
        default:
            return Expected("a boolean");
    }
    ++pos_;
    return true;
}

// Fallback of ReadInt64 and ReadUInt64 for tokens that are not integers. It advances the cursor
// itself, so those callers return its result directly instead of falling through to their own
// step.
template <class N>
bool JsonReader::ReadWholeFromFloatOrString(const JsonToken& token, N& value) {
    switch (token.kind) {
        case JsonTokenKind::Float: {
            // Both bounds are powers of two, so exactly representable; anything at or beyond the upper one
            // does not fit.
            constexpr double kLowest = std::is_signed_v<N> ? -9223372036854775808.0 : 0.0;
            constexpr double kBeyond = std::is_signed_v<N> ? 9223372036854775808.0 : 18446744073709551616.0;
            const double number = token.number;
            // Converting an out-of-range double to an integer is undefined behavior, so the bounds
            // are tested before the cast. 3.0 gives 3 and 3.5 fails; writing the test as a negated
            // conjunction also turns away NaN, for which every comparison is false.
            if (!(std::trunc(number) == number && number >= kLowest && number < kBeyond)) {
                return Fail(FormatDouble(number) + " is not an integer in range");
            }
            value = static_cast<N>(number);
            break;
        }
        case JsonTokenKind::String:
            if (!ParseWhole(Text(token), value)) {
                return Fail("\"" + std::string(Text(token)) + "\" is not an integer");
            }
            break;
        default:
            return Expected("an integer");
    }
    ++pos_;
    return true;
}

// Non-negative integers are stored on the tape as Unsigned, so both integer kinds have to be
// handled here: -5 arrives as Integer and 5 as Unsigned.
bool JsonReader::ReadInt64(int64_t& value) {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::Integer:
            value = token.integer;
            break;
        case JsonTokenKind::Unsigned:
            // The limit is 9223372036854775807; one more would turn negative in the cast below.
            if (token.unsignedInteger > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return OutOfRange(std::to_string(token.unsignedInteger), 8, true);
            }
            value = static_cast<int64_t>(token.unsignedInteger);
            break;
        default:
            return ReadWholeFromFloatOrString(token, value);
    }
    ++pos_;
    return true;
}

bool JsonReader::ReadUInt64(uint64_t& value) {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::Integer:
            // Both producers of a tape use the Integer kind for negative numbers only, so no value
            // check is needed before refusing it.
            return OutOfRange(std::to_string(token.integer), 8, false);
        case JsonTokenKind::Unsigned:
            value = token.unsignedInteger;
            break;
        default:
            return ReadWholeFromFloatOrString(token, value);
    }
    ++pos_;
    return true;
}

// Integers beyond 2^53 may be rounded, as a double has 53 significant bits. Text has to be numeric
// from end to end, so "1.5" reads and "1.5kg" fails.
bool JsonReader::ReadDouble(double& value) {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::Integer:
            value = static_cast<double>(token.integer);
            break;
        case JsonTokenKind::Unsigned:
            value = static_cast<double>(token.unsignedInteger);
            break;
        case JsonTokenKind::Float:
            value = token.number;
            break;
        case JsonTokenKind::String:
            if (!ParseWhole(Text(token), value)) {
                return Fail("\"" + std::string(Text(token)) + "\" is not a number");
            }
            break;
        default:
            return Expected("a number");
    }
    ++pos_;
    return true;
}

// Replaces the old content in each accepted case. Numbers and booleans take the spelling of
// PeekValueText, so a float written as 1.50 reads as "1.5"; objects and arrays are errors.
bool JsonReader::ReadString(std::string& value) {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::String: {
            const std::string_view text = Text(token);
            value.assign(text.data(), text.size());
            break;
        }
        case JsonTokenKind::Null:
            value.clear();
            break;
        case JsonTokenKind::Integer:
        case JsonTokenKind::Unsigned:
        case JsonTokenKind::Float:
        case JsonTokenKind::Boolean:
            // Has to run before the cursor moves, because PeekValueText looks at the current
            // token.
            value = PeekValueText();
            break;
        default:
            return Expected("a string");
    }
    ++pos_;
    return true;
}

void JsonReader::ReadValue(JsonValue& value) {
    ReadValueAt(value);
}

// Recurses once per nesting level. Unlike the typed reads it has no failure result and leaves
// path_ alone, since it converts tokens without checking them against an expected type.
void JsonReader::ReadValueAt(JsonValue& value) {
    const JsonToken& token = tokens_[pos_];
    switch (token.kind) {
        case JsonTokenKind::Null:
            value = nullptr;
            break;
        case JsonTokenKind::Boolean:
            value = token.boolean;
            break;
        case JsonTokenKind::Integer:
            value = token.integer;
            break;
        case JsonTokenKind::Unsigned:
            value = token.unsignedInteger;
            break;
        case JsonTokenKind::Float:
            value = token.number;
            break;
        case JsonTokenKind::String:
            value = std::string(Text(token));
            break;
        case JsonTokenKind::BeginObject: {
            value = JsonValue::object();
            ++pos_;
            while (tokens_[pos_].kind != JsonTokenKind::EndObject) {
                // A repeated key finds the existing member again, so the last value wins but keeps
                // the place of the first.
                JsonValue& member = value[std::string(Text(tokens_[pos_]))];
                ++pos_;
                ReadValueAt(member);
            }
            break;
        }
        case JsonTokenKind::BeginArray: {
            value = JsonValue::array();
            ++pos_;
            while (tokens_[pos_].kind != JsonTokenKind::EndArray) {
                ReadValueAt(value.emplace_back());
            }
            break;
        }
        default:
            value = nullptr;
            break;
    }
    // For a scalar this is the following token. For a container pos_ stands on the end token here,
    // and the opening token's next already points just past it.
    pos_ = token.next;
}

// Returns false in every case so that a read can fail and return in one statement. Later calls
// keep the stored error, so the innermost cause survives while callers pass the false up.
bool JsonReader::Fail(std::string message) {
    if (!error_) {
        error_ = JsonError{std::move(message), Path(), {}};
    }
    return false;
}

// Leaves error_ untouched, so the read goes on. The path is not added; a caller that wants it in
// the text has to include Path() itself.
void JsonReader::LogError(const std::string& message) const {
    if (settings_.logError) {
        settings_.logError(message);
    } else {
        std::cerr << "json: " << message << '\n';
    }
}

// Joins the frames from the outermost inwards. An object frame at "items", an array frame at index
// 2 and an object frame at "id" give "items[2].id": names after the first get a dot, indexes do
// not.
std::string JsonReader::Path() const {
    std::string path;
    for (const Frame& frame : path_) {
        if (frame.isArray) {
            // An array that has been opened but not yet stepped into still has index -1 and adds
            // nothing.
            if (frame.index >= 0) {
                path += '[' + std::to_string(frame.index) + ']';
            }
        } else if (!frame.key.empty()) {
            if (!path.empty()) {
                path += '.';
            }
            path.append(frame.key);
        }
    }
    return path;
}

// Integer and Unsigned share a name because the split only concerns how the tape stores the
// number.
std::string_view JsonReader::KindName(JsonTokenKind kind) {
    switch (kind) {
        case JsonTokenKind::Null:
            return "Null";
        case JsonTokenKind::Boolean:
            return "Boolean";
        case JsonTokenKind::Integer:
        case JsonTokenKind::Unsigned:
            return "Integer";
        case JsonTokenKind::Float:
            return "Float";
        case JsonTokenKind::String:
            return "String";
        case JsonTokenKind::Key:
            return "PropertyName";
        case JsonTokenKind::BeginObject:
            return "StartObject";
        case JsonTokenKind::EndObject:
            return "EndObject";
        case JsonTokenKind::BeginArray:
            return "StartArray";
        case JsonTokenKind::EndArray:
            return "EndArray";
        case JsonTokenKind::EndOfDocument:
            return "None";
    }
    return "None";
}

std::string_view JsonReader::KindDescription(JsonTokenKind kind) {
    switch (kind) {
        case JsonTokenKind::Null:
            return "null";
        case JsonTokenKind::Boolean:
            return "a boolean";
        case JsonTokenKind::Integer:
        case JsonTokenKind::Unsigned:
            return "an integer";
        case JsonTokenKind::Float:
            return "a number";
        case JsonTokenKind::String:
            return "a string";
        case JsonTokenKind::BeginObject:
            return "an object";
        case JsonTokenKind::BeginArray:
            return "an array";
        default:
            return "the end of the document";
    }
}

// Does not consume the token. Strings come back decoded and without quotes; null gives empty text,
// as containers do.
std::string JsonReader::PeekValueText() const {
    const JsonToken& token = Peek();
    switch (token.kind) {
        case JsonTokenKind::Boolean:
            return token.boolean ? "true" : "false";
        case JsonTokenKind::Integer:
            return std::to_string(token.integer);
        case JsonTokenKind::Unsigned:
            return std::to_string(token.unsignedInteger);
        case JsonTokenKind::Float:
            return FormatDouble(token.number);
        case JsonTokenKind::String:
            return std::string(Text(token));
        default:
            return {};
    }
}

// Describes the token under the cursor, so it must be called before pos_ moves past the offending
// value.
bool JsonReader::Expected(std::string_view what) {
    return Fail("expected " + std::string(what) + ", found " + std::string(KindDescription(PeekKind())));
}

// Takes the size in bytes and reports bits: a size of 2 yields "16-bit". ReadInteger calls it
// after the token is consumed, which still gives the right path because only the Begin and Next
// methods change the frames.
bool JsonReader::OutOfRange(const std::string& number, std::size_t bytes, bool isSigned) {
    return Fail(number + " does not fit in " + (isSigned ? "a signed " : "an unsigned ") +
                std::to_string(bytes * 8) + "-bit integer");
}

}  // namespace Platform::Json
