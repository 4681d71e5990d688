#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Json/JsonFwd.h"

namespace Platform::Json {

// The members of a read object that its class does not map, kept in their order and written back after
// the class's own members. Absent until a read finds such a member.
class ExtensionData {
public:
    ExtensionData();
    ~ExtensionData();
    ExtensionData(const ExtensionData& other);
    ExtensionData& operator=(const ExtensionData& other);
    ExtensionData(ExtensionData&& other) noexcept;
    ExtensionData& operator=(ExtensionData&& other) noexcept;

    [[nodiscard]] bool IsAbsent() const { return members_ == nullptr; }
    [[nodiscard]] std::size_t Count() const;
    [[nodiscard]] const JsonValue* Find(std::string_view name) const;
    // The kept members as one object; null when absent.
    [[nodiscard]] const JsonValue& Members() const;
    void Set(const std::string& name, const JsonValue& value);
    bool Remove(std::string_view name);
    void Reset();

    // Used by the serializer: keeps the reader's current value under `name`; writes every kept member.
    void Read(std::string_view name, JsonReader& reader);
    void WriteMembers(JsonWriter& writer) const;

    friend bool operator==(const ExtensionData& a, const ExtensionData& b);

private:
    std::unique_ptr<JsonValue> members_;
};

}  // namespace Platform::Json
