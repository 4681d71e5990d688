#include "Platform/Json/ExtensionData.h"

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"

namespace Platform::Json {

ExtensionData::ExtensionData() = default;
ExtensionData::~ExtensionData() = default;

ExtensionData::ExtensionData(const ExtensionData& other)
    : members_(other.members_ ? std::make_unique<JsonValue>(*other.members_) : nullptr) {}

ExtensionData& ExtensionData::operator=(const ExtensionData& other) {
    if (this != &other) {
        members_ = other.members_ ? std::make_unique<JsonValue>(*other.members_) : nullptr;
    }
    return *this;
}

ExtensionData::ExtensionData(ExtensionData&& other) noexcept = default;
ExtensionData& ExtensionData::operator=(ExtensionData&& other) noexcept = default;

std::size_t ExtensionData::Count() const {
    return members_ ? members_->size() : 0;
}

const JsonValue* ExtensionData::Find(std::string_view name) const {
    if (!members_) {
        return nullptr;
    }
    const auto it = members_->find(name);
    return it == members_->end() ? nullptr : &*it;
}

const JsonValue& ExtensionData::Members() const {
    static const JsonValue absent;
    return members_ ? *members_ : absent;
}

void ExtensionData::Set(const std::string& name, const JsonValue& value) {
    if (!members_) {
        members_ = std::make_unique<JsonValue>(JsonValue::object());
    }
    (*members_)[name] = value;
}

bool ExtensionData::Remove(std::string_view name) {
    if (!members_) {
        return false;
    }
    const auto it = members_->find(name);
    if (it == members_->end()) {
        return false;
    }
    members_->erase(it);
    return true;
}

void ExtensionData::Reset() {
    members_.reset();
}

void ExtensionData::Read(std::string_view name, JsonReader& reader) {
    if (!members_) {
        members_ = std::make_unique<JsonValue>(JsonValue::object());
    }
    reader.ReadValue((*members_)[std::string(name)]);
}

void ExtensionData::WriteMembers(JsonWriter& writer) const {
    if (!members_) {
        return;
    }
    for (const auto& [key, value] : members_->items()) {
        writer.Key(key);
        writer.Value(value);
    }
}

bool operator==(const ExtensionData& a, const ExtensionData& b) {
    if (a.IsAbsent() || b.IsAbsent()) {
        return a.Count() == 0 && b.Count() == 0;
    }
    return *a.members_ == *b.members_;
}

}  // namespace Platform::Json
