#include "Platform/Json/JsonTape.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Json/ParseErrorText.h"

namespace Platform::Json {

// Turns parser events into tokens; also used to flatten an object model.
class JsonTapeBuilder {
public:
    using number_integer_t = JsonValue::number_integer_t;
    using number_unsigned_t = JsonValue::number_unsigned_t;
    using number_float_t = JsonValue::number_float_t;
    using string_t = JsonValue::string_t;
    using binary_t = JsonValue::binary_t;

    JsonTapeBuilder(JsonTape& tape, std::size_t maxDepth) : tape_(tape), maxDepth_(maxDepth) {}

    bool null() {
        Scalar(JsonTokenKind::Null);
        return true;
    }
    bool boolean(bool value) {
        Scalar(JsonTokenKind::Boolean).boolean = value;
        return true;
    }
    bool number_integer(number_integer_t value) {
        Scalar(value < 0 ? JsonTokenKind::Integer : JsonTokenKind::Unsigned).integer = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) {
        Scalar(JsonTokenKind::Unsigned).unsignedInteger = value;
        return true;
    }
    bool number_float(number_float_t value, const string_t& /*raw*/) {
        Scalar(JsonTokenKind::Float).number = value;
        return true;
    }
    bool string(string_t& value) { return Text(JsonTokenKind::String, value); }
    bool binary(binary_t& /*value*/) { return null(); }
    bool key(string_t& value) { return Text(JsonTokenKind::Key, value); }
    bool start_object(std::size_t /*size*/) { return Open(JsonTokenKind::BeginObject); }
    bool end_object() { return Close(JsonTokenKind::EndObject); }
    bool start_array(std::size_t /*size*/) { return Open(JsonTokenKind::BeginArray); }
    bool end_array() { return Close(JsonTokenKind::EndArray); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        error_ = JsonError{ParseErrorText(error.what()), {}, position};
        return false;
    }

    void Finish() { Push(JsonTokenKind::EndOfDocument); }
    [[nodiscard]] const std::optional<JsonError>& Error() const { return error_; }

    void Flatten(const JsonValue& value) {
        switch (value.type()) {
            case JsonValue::value_t::null:
            case JsonValue::value_t::discarded:
            case JsonValue::value_t::binary:
                null();
                break;
            case JsonValue::value_t::boolean:
                boolean(value.get<bool>());
                break;
            case JsonValue::value_t::number_integer:
                number_integer(value.get<int64_t>());
                break;
            case JsonValue::value_t::number_unsigned:
                number_unsigned(value.get<uint64_t>());
                break;
            case JsonValue::value_t::number_float:
                Scalar(JsonTokenKind::Float).number = value.get<double>();
                break;
            case JsonValue::value_t::string:
                AppendText(JsonTokenKind::String, value.get_ref<const std::string&>());
                break;
            case JsonValue::value_t::object:
                Open(JsonTokenKind::BeginObject);
                for (const auto& [key, member] : value.items()) {
                    AppendText(JsonTokenKind::Key, key);
                    Flatten(member);
                }
                Close(JsonTokenKind::EndObject);
                break;
            case JsonValue::value_t::array:
                Open(JsonTokenKind::BeginArray);
                for (const auto& element : value) {
                    Flatten(element);
                }
                Close(JsonTokenKind::EndArray);
                break;
        }
    }

private:
    JsonToken& Push(JsonTokenKind kind) {
        auto& tokens = tape_.tokens_;
        const auto index = static_cast<uint32_t>(tokens.size());
        JsonToken& token = tokens.emplace_back();
        token.kind = kind;
        token.next = index + 1;
        return token;
    }
    JsonToken& Scalar(JsonTokenKind kind) { return Push(kind); }
    bool Text(JsonTokenKind kind, const std::string& text) {
        if (tape_.text_.size() + text.size() > std::numeric_limits<uint32_t>::max()) {
            error_ = JsonError{"the document is too large", {}, {}};
            return false;
        }
        AppendText(kind, text);
        return true;
    }
    void AppendText(JsonTokenKind kind, const std::string& text) {
        JsonToken& token = Push(kind);
        token.textOffset = static_cast<uint32_t>(tape_.text_.size());
        token.textLength = static_cast<uint32_t>(text.size());
        tape_.text_.append(text);
    }
    bool Open(JsonTokenKind kind) {
        if (open_.size() >= maxDepth_) {
            error_ = JsonError{
                "the document is nested deeper than " + std::to_string(maxDepth_) + " levels", {}, {}};
            return false;
        }
        open_.push_back(static_cast<uint32_t>(tape_.tokens_.size()));
        Push(kind);
        return true;
    }
    bool Close(JsonTokenKind kind) {
        Push(kind);
        tape_.tokens_[open_.back()].next = static_cast<uint32_t>(tape_.tokens_.size());
        open_.pop_back();
        return true;
    }

    JsonTape& tape_;
    std::size_t maxDepth_;
    std::vector<uint32_t> open_;
    std::optional<JsonError> error_;
};

JsonResult<JsonTape> JsonTape::Parse(std::string_view text, std::size_t maxDepth) {
    JsonTape tape;
    if (text.size() >= std::numeric_limits<uint32_t>::max()) {
        return JsonError{"the document is too large", {}, {}};
    }
    // Roughly one token per eight bytes of a typical save; the texts take about half the bytes.
    tape.tokens_.reserve(text.size() / 8 + 4);
    tape.text_.reserve(text.size() / 2 + 16);
    JsonTapeBuilder builder(tape, maxDepth);
    const char* begin = text.data();
    const bool ok = JsonValue::sax_parse(begin, begin + text.size(), &builder);
    if (!ok) {
        if (builder.Error()) {
            return *builder.Error();
        }
        return JsonError{"the text is not valid JSON", {}, {}};
    }
    builder.Finish();
    return tape;
}

JsonTape JsonTape::FromValue(const JsonValue& value) {
    JsonTape tape;
    JsonTapeBuilder builder(tape, std::numeric_limits<std::size_t>::max());
    builder.Flatten(value);
    builder.Finish();
    return tape;
}

}  // namespace Platform::Json
