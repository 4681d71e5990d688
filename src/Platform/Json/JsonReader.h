#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonTape.h"
#include "Platform/Json/JsonToken.h"

namespace Platform::Json {

// Cursor over a parsed document for the typed readers and for custom converters. Every read consumes
// exactly one value. A read that cannot go on calls Fail (which keeps the first error and its path) and
// returns false; callers pass the false up.
class JsonReader {
public:
    JsonReader(const JsonTape& tape, const JsonSettings& settings);

    [[nodiscard]] const JsonToken& Peek() const { return tokens_[pos_]; }
    [[nodiscard]] JsonTokenKind PeekKind() const { return tokens_[pos_].kind; }
    [[nodiscard]] bool PeekNull() const { return PeekKind() == JsonTokenKind::Null; }
    [[nodiscard]] std::string_view Text(const JsonToken& token) const { return tape_.Text(token); }
    [[nodiscard]] std::string_view PeekText() const { return tape_.Text(Peek()); }
    [[nodiscard]] std::size_t Position() const { return pos_; }
    // Index just past the current value.
    [[nodiscard]] std::size_t EndOfCurrent() const { return tokens_[pos_].next; }

    // Skips the current value, however large.
    void Skip() { pos_ = tokens_[pos_].next; }

    // Objects: `if (!r.BeginObject()) return false; while (r.NextMember(key)) { read one value }`.
    bool BeginObject();
    bool NextMember(std::string_view& key);
    bool BeginArray();
    bool NextElement();

    // Scalars, with the lenient conversions of the save's history: numbers from numeric text, booleans
    // from 0/1, text from numbers. Integers are range-checked, never passed through a double.
    bool ReadBool(bool& value);
    bool ReadInt64(int64_t& value);
    bool ReadUInt64(uint64_t& value);
    bool ReadDouble(double& value);
    bool ReadString(std::string& value);  // null reads as empty text
    template <std::integral I>
    bool ReadInteger(I& value) {
        if constexpr (std::is_signed_v<I>) {
            int64_t wide = 0;
            if (!ReadInt64(wide)) {
                return false;
            }
            if (!std::in_range<I>(wide)) {
                return OutOfRange(std::to_string(wide), sizeof(I), true);
            }
            value = static_cast<I>(wide);
        } else {
            uint64_t wide = 0;
            if (!ReadUInt64(wide)) {
                return false;
            }
            if (!std::in_range<I>(wide)) {
                return OutOfRange(std::to_string(wide), sizeof(I), false);
            }
            value = static_cast<I>(wide);
        }
        return true;
    }

    // The current value as an object model (for extension data and members of the object-model type).
    void ReadValue(JsonValue& value);

    bool Fail(std::string message);
    [[nodiscard]] bool Failed() const { return error_.has_value(); }
    [[nodiscard]] const std::optional<JsonError>& Error() const { return error_; }
    // A problem that does not stop the read; goes to the settings' log.
    void LogError(const std::string& message) const;
    [[nodiscard]] const JsonSettings& Settings() const { return settings_; }
    [[nodiscard]] std::string Path() const;

    // Names as the save's log texts spell them: "Integer", "Float", "String", "Boolean", "Null",
    // "StartObject", "StartArray".
    static std::string_view KindName(JsonTokenKind kind);
    // "an integer", "a string", ... for error texts.
    static std::string_view KindDescription(JsonTokenKind kind);
    // The current scalar as text for messages; empty for objects and arrays.
    [[nodiscard]] std::string PeekValueText() const;

private:
    struct Frame {
        bool isArray = false;
        int32_t index = -1;
        std::string_view key;
    };
    bool Expected(std::string_view what);
    bool OutOfRange(const std::string& number, std::size_t bytes, bool isSigned);
    // A whole number from a float or string token (any other token is an error); consumed on success.
    template <class N>
    bool ReadWholeFromFloatOrString(const JsonToken& token, N& value);
    void ReadValueAt(JsonValue& value);

    const JsonTape& tape_;
    const std::vector<JsonToken>& tokens_;
    const JsonSettings& settings_;
    std::size_t pos_ = 0;
    std::vector<Frame> path_;
    std::optional<JsonError> error_;
};

}  // namespace Platform::Json
