#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Platform::Json {

// Writes JSON text straight into a string, compact or indented as the settings say. Separators are placed
// automatically; text is escaped and invalid UTF-8 is replaced by U+FFFD, so the output always parses.
// A key outside an object or an unbalanced end is a programming error (std::logic_error).
class JsonWriter {
public:
    JsonWriter(std::string& out, const JsonSettings& settings);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    // Shortest text that reads back as the same number, spelled as the JSON library spells it
    // ("100000.0", "1e+20"); NaN and infinities, which JSON cannot hold, are written as null.
    void Double(double value);
    void Float(float value);
    void String(std::string_view value);
    void Value(const JsonValue& value);

    // The next object or array gets a "$type" marker: an object as its first member, an array wrapped as
    // {"$type": name, "$values": [...]}.
    void SetTypeName(std::string_view name);

    [[nodiscard]] const JsonSettings& Settings() const { return settings_; }
    [[nodiscard]] int Depth() const { return static_cast<int>(stack_.size()); }

private:
    struct Frame {
        bool isArray = false;
        bool empty = true;
        bool wrapped = false;
    };
    void BeforeValue();
    void NewLine();
    void WriteNumberText(const char* begin, const char* end);

    std::string& out_;
    const JsonSettings& settings_;
    bool indented_;
    bool afterKey_ = false;
    std::string pendingTypeName_;
    bool hasPendingTypeName_ = false;
    std::vector<Frame> stack_;
};

// Appends `value` as a quoted, escaped JSON string.
void AppendQuoted(std::string& out, std::string_view value);

}  // namespace Platform::Json
