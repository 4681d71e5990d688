#include "server/WireFormat.h"

#include <charconv>
#include <ctime>

namespace Quillmoor::Server::Wire {

std::string CamelCase(std::string_view snake) {
    std::string out;
    out.reserve(snake.size());
    bool upper = false;
    for (const char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out.push_back(upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
        upper = false;
    }
    return out;
}

std::string Rfc3339(int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<int64_t> ParseRfc3339(std::string_view text) {
    // Only the form Rfc3339 writes; nothing the server reads needs more.
    std::tm utc{};
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto number = [&](size_t at, size_t length, int& out) {
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + length, out);
        return ec == std::errc() && end == text.data() + at + length;
    };
    int year = 0, month = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, utc.tm_mday) ||
        !number(11, 2, utc.tm_hour) || !number(14, 2, utc.tm_min) || !number(17, 2, utc.tm_sec)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 60) {
        return std::nullopt;
    }
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    return int64_t(timegm(&utc));
}

namespace Detail {

ApiResult<std::string> ReadText(const nlohmann::json& value, const std::string& name) {
    if (!value.is_string()) {
        return Errors::InvalidArgument("\"" + name + "\" must be text.");
    }
    return value.get<std::string>();
}

ApiResult<int64_t> ReadInteger(const nlohmann::json& value, const std::string& name, int64_t min,
                               int64_t max) {
    const auto refusal = [&] {
        return Errors::InvalidArgument("\"" + name + "\" must be a whole number from " + std::to_string(min) +
                                       " to " + std::to_string(max) + ".");
    };
    int64_t number = 0;
    if (value.is_number_unsigned()) {
        const uint64_t unsignedValue = value.get<uint64_t>();
        if (unsignedValue > uint64_t(max)) {
            return refusal();
        }
        number = int64_t(unsignedValue);
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            return refusal();
        }
    } else {
        return refusal();
    }
    if (number < min || number > max) {
        return refusal();
    }
    return number;
}

ApiResult<bool> ReadFlag(const nlohmann::json& value, const std::string& name) {
    if (!value.is_boolean()) {
        return Errors::InvalidArgument("\"" + name + "\" must be true or false.");
    }
    return value.get<bool>();
}

ApiResult<int64_t> ReadTime(const nlohmann::json& value, const std::string& name) {
    const auto parsed = value.is_string() ? ParseRfc3339(value.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) {
        return Errors::InvalidArgument("\"" + name + "\" must be an RFC 3339 time.");
    }
    return *parsed;
}

ApiResult<std::map<std::string, std::string>> ReadTextMap(const nlohmann::json& value,
                                                          const std::string& name) {
    std::map<std::string, std::string> out;
    if (!value.is_object()) {
        return Errors::InvalidArgument("\"" + name + "\" must be an object of texts.");
    }
    for (const auto& [key, item] : value.items()) {
        if (!item.is_string()) {
            return Errors::InvalidArgument("\"" + name + "\" must be an object of texts.");
        }
        out[key] = item.get<std::string>();
    }
    return out;
}

ApiResult<std::vector<std::string>> ReadTextList(const nlohmann::json& value, const std::string& name) {
    if (!value.is_array()) {
        return NotAList(name);
    }
    std::vector<std::string> out;
    out.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_string()) {
            return Errors::InvalidArgument("\"" + name + "\" must be a list of texts.");
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

Unexpected<ApiError> NotAList(const std::string& name) {
    return Errors::InvalidArgument("\"" + name + "\" must be a list.");
}

}  // namespace Detail

}  // namespace Quillmoor::Server::Wire
