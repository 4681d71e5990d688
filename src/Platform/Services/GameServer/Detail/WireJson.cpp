/*
 * Reads typed values out of parsed JSON and falls back to a default when a member is absent, null
 * or of another type. The typed readers all go through one lookup, which tries both spellings of a
 * name, so callers pass the camel-case form only. Percent-encoding for request text stands apart
 * from this and shares no state with it.
 */
#include "Platform/Services/GameServer/Detail/WireJson.h"

#include <cstdlib>

namespace Platform::Services::GameServer::Detail {

// Puts an underscore before each ASCII capital and lowers it: "refreshToken" becomes
// "refresh_token", but "userID" becomes "user_i_d".
std::string SnakeCase(std::string_view camel) {
    std::string out;
    out.reserve(camel.size() + 4);
    for (const char c : camel) {
        if (c >= 'A' && c <= 'Z') {
            out.push_back('_');
            out.push_back(char(c - 'A' + 'a'));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The pointer refers into `object`, so it must not outlive it. A camel-case member that is null
// ends the search: the snake-case spelling is not tried then.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view camel) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto found = object.find(camel);
    if (found == object.end()) {
        found = object.find(SnakeCase(camel));
    }
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

std::string Text(const nlohmann::json& object, std::string_view camel) {
    const nlohmann::json* value = Field(object, camel);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

int64_t Integer(const nlohmann::json& object, std::string_view camel, int64_t fallback) {
    const nlohmann::json* value = Field(object, camel);
    if (!value) {
        return fallback;
    }
    if (value->is_number_integer()) {
        return value->get<int64_t>();
    }
    if (value->is_number_float()) {
        return int64_t(value->get<double>());
    }
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        char* end = nullptr;
        const long long parsed = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be a number: "42" gives 42, "42x" the fallback. Empty text needs its
        // own test, since parsing stops at its terminator too.
        return !text.empty() && *end == '\0' ? int64_t(parsed) : fallback;
    }
    return fallback;
}

bool Boolean(const nlohmann::json& object, std::string_view camel, bool fallback) {
    const nlohmann::json* value = Field(object, camel);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::map<std::string, std::string> TextMap(const nlohmann::json& object, std::string_view camel) {
    std::map<std::string, std::string> out;
    if (const nlohmann::json* value = Field(object, camel); value && value->is_object()) {
        for (const auto& [key, item] : value->items()) {
            // An item that is not text is skipped and the rest of the map is kept.
            if (item.is_string()) {
                out[key] = item.get<std::string>();
            }
        }
    }
    return out;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Bytes above 127 may be negative as char, which would index before `digits`. A space
        // (0x20) becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 15]);
        }
    }
    return out;
}

}  // namespace Platform::Services::GameServer::Detail
