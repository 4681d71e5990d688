/*
 * Builds tapes from the two possible sources. Parse hands JSON text to the parser, while FromValue
 * walks an object model through JsonTapeBuilder and closes the tape with an end marker. Both lay
 * tokens out alike, so a reader need not know where a tape came from.
 */
#include "Platform/Json/JsonTape.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Json/JsonTapeParser.h"

namespace Platform::Json {

// Flattens an object model into tokens, for reading typed values out of a tree.
class JsonTapeBuilder {
public:
    explicit JsonTapeBuilder(JsonTape& tape) : tape_(tape) {}

    // Appends the value and everything beneath it in document order, recursing into containers.
    // Kinds without a JSON text form, binary and discarded, become null.
    void Flatten(const JsonValue& value) {
        switch (value.type()) {
            case JsonValue::value_t::null:
            case JsonValue::value_t::discarded:
            case JsonValue::value_t::binary:
                Push(JsonTokenKind::Null);
                break;
            case JsonValue::value_t::boolean:
                Push(JsonTokenKind::Boolean).boolean = value.get<bool>();
                break;
            case JsonValue::value_t::number_integer: {
                const auto number = value.get<int64_t>();
                // Follows the parser's rule that Integer means negative: a signed 5 becomes
                // Unsigned, without which ReadUInt64 would refuse it. The number is stored through
                // integer and later read through unsignedInteger, so the two fields must share
                // their bits.
                Push(number < 0 ? JsonTokenKind::Integer : JsonTokenKind::Unsigned).integer = number;
                break;
            }
            case JsonValue::value_t::number_unsigned:
                Push(JsonTokenKind::Unsigned).unsignedInteger = value.get<uint64_t>();
                break;
            case JsonValue::value_t::number_float:
                Push(JsonTokenKind::Float).number = value.get<double>();
                break;
            case JsonValue::value_t::string:
                AppendText(JsonTokenKind::String, value.get_ref<const std::string&>());
                break;
            case JsonValue::value_t::object: {
                const std::size_t open = Open(JsonTokenKind::BeginObject);
                for (const auto& [key, member] : value.items()) {
                    AppendText(JsonTokenKind::Key, key);
                    Flatten(member);
                }
                Close(open, JsonTokenKind::EndObject);
                break;
            }
            case JsonValue::value_t::array: {
                const std::size_t open = Open(JsonTokenKind::BeginArray);
                for (const auto& element : value) {
                    Flatten(element);
                }
                Close(open, JsonTokenKind::EndArray);
                break;
            }
        }
    }

    void Finish() { Push(JsonTokenKind::EndOfDocument); }

private:
    // The reference is valid only until the next Push, which may reallocate the vector. The preset
    // next suits tokens that stand alone; Close replaces it for containers.
    JsonToken& Push(JsonTokenKind kind) {
        auto& tokens = tape_.tokens_;
        const auto index = static_cast<uint32_t>(tokens.size());
        JsonToken& token = tokens.emplace_back();
        token.kind = kind;
        token.next = index + 1;
        return token;
    }
    void AppendText(JsonTokenKind kind, const std::string& text) {
        JsonToken& token = Push(kind);
        token.textOffset = static_cast<uint32_t>(tape_.text_.size());
        token.textLength = static_cast<uint32_t>(text.size());
        tape_.text_.append(text);
    }
    // Returns an index rather than a reference, since pushing the members can move the tokens.
    std::size_t Open(JsonTokenKind kind) {
        const std::size_t index = tape_.tokens_.size();
        Push(kind);
        return index;
    }
    // Points the opening token past its end token so that a whole container is skipped in one
    // jump. For [1,2] the tokens are 0 to 3 and token 0 gets next 4.
    void Close(std::size_t open, JsonTokenKind kind) {
        Push(kind);
        tape_.tokens_[open].next = static_cast<uint32_t>(tape_.tokens_.size());
    }

    JsonTape& tape_;
};

JsonResult<JsonTape> JsonTape::Parse(std::string_view text, std::size_t maxDepth) {
    // Offsets and token indexes are 32-bit. Decoded text is never longer than its source, and each
    // token but the end marker takes at least one byte of it, so this bound covers both.
    if (text.size() >= std::numeric_limits<uint32_t>::max()) {
        return JsonError{"the document is too large", {}, {}};
    }
    JsonTape tape;
    // Roughly one token per eight bytes of a typical save; the texts take about half the bytes.
    tape.tokens_.reserve(text.size() / 8 + 4);
    tape.text_.reserve(text.size() / 2 + 16);
    if (auto parsed = ParseIntoTape(text, maxDepth, tape); !parsed) {
        return parsed.Error();
    }
    return tape;
}

JsonTape JsonTape::FromValue(const JsonValue& value) {
    JsonTape tape;
    JsonTapeBuilder builder(tape);
    builder.Flatten(value);
    builder.Finish();
    return tape;
}

}  // namespace Platform::Json
