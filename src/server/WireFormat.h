#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/ApiError.h"

// The API's JSON as the real server's gateway writes it: members under their snake_case names, times as
// RFC 3339 text. Requests are read in that spelling or in the lowerCamelCase one the API description lists,
// unknown members ignored. Each message type is one Table, so its reader and its writer can never disagree.
namespace Quillmoor::Server::Wire {

using Query = std::multimap<std::string, std::string>;

// "user_id" -> "userId".
std::string CamelCase(std::string_view snake);
// "2025-06-15T15:06:40Z".
std::string Rfc3339(int64_t unixSeconds);
std::optional<int64_t> ParseRfc3339(std::string_view text);

// How a member is spelled in a query string: a list is the parameter repeated, a flag reads true or false.
enum class QueryShape { Scalar, Flag, List };

template <class T>
struct Field {
    std::string Snake;
    std::string Camel;
    QueryShape Shape = QueryShape::Scalar;
    // `value` is present and not null; `name` is the spelling the request used.
    std::function<ApiResult<void>(const nlohmann::json& value, T& into, const std::string& name)> Read;
    // Sets out[Snake], or leaves an unset member out.
    std::function<void(const T& from, nlohmann::json& out)> Write;
};

template <class T>
class Table {
public:
    Table(std::string name, std::vector<Field<T>> fields)
        : name_(std::move(name)), fields_(std::move(fields)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<Field<T>>& Fields() const { return fields_; }

    [[nodiscard]] ApiResult<T> Read(const nlohmann::json& object) const {
        if (!object.is_object()) {
            return Errors::InvalidArgument(name_ + " must be a JSON object.");
        }
        T value{};
        for (const auto& field : fields_) {
            const auto snake = object.find(field.Snake);
            const auto camel = field.Camel == field.Snake ? object.end() : object.find(field.Camel);
            if (snake != object.end() && camel != object.end()) {
                return Errors::InvalidArgument("\"" + field.Snake + "\" is given twice, as \"" + field.Snake +
                                               "\" and as \"" + field.Camel + "\".");
            }
            const auto found = snake != object.end() ? snake : camel;
            if (found == object.end() || found->is_null()) {
                continue;
            }
            if (auto read = field.Read(*found, value, found.key()); !read) {
                return MakeUnexpected(read.Error());
            }
        }
        return value;
    }

    // The same message from a query string's parameters.
    [[nodiscard]] ApiResult<T> ReadQuery(const Query& query) const {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& field : fields_) {
            for (const std::string* name : {&field.Snake, &field.Camel}) {
                if (name == &field.Camel && field.Camel == field.Snake) {
                    continue;
                }
                const auto [begin, end] = query.equal_range(*name);
                if (begin == end) {
                    continue;
                }
                nlohmann::json value;
                if (field.Shape == QueryShape::List) {
                    value = nlohmann::json::array();
                    for (auto it = begin; it != end; ++it) {
                        value.push_back(it->second);
                    }
                } else {
                    const std::string& last = std::prev(end)->second;
                    if (field.Shape == QueryShape::Flag && (last == "true" || last == "false")) {
                        value = last == "true";
                    } else {
                        value = last;
                    }
                }
                object[*name] = std::move(value);
            }
        }
        return Read(object);
    }

    [[nodiscard]] nlohmann::json Write(const T& value) const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& field : fields_) {
            field.Write(value, out);
        }
        return out;
    }

private:
    std::string name_;
    std::vector<Field<T>> fields_;
};

namespace Detail {

ApiResult<std::string> ReadText(const nlohmann::json& value, const std::string& name);
ApiResult<int64_t> ReadInteger(const nlohmann::json& value, const std::string& name, int64_t min,
                               int64_t max);
ApiResult<bool> ReadFlag(const nlohmann::json& value, const std::string& name);
ApiResult<int64_t> ReadTime(const nlohmann::json& value, const std::string& name);
ApiResult<std::map<std::string, std::string>> ReadTextMap(const nlohmann::json& value,
                                                          const std::string& name);
ApiResult<std::vector<std::string>> ReadTextList(const nlohmann::json& value, const std::string& name);
Unexpected<ApiError> NotAList(const std::string& name);

// A field whose member holds what `read` gives and is written as `write` makes it.
template <class T, class M, class ReadFn, class WriteFn>
Field<T> Make(std::string_view snake, QueryShape shape, M T::*member, ReadFn read, WriteFn write) {
    Field<T> field;
    field.Snake = std::string(snake);
    field.Camel = CamelCase(snake);
    field.Shape = shape;
    field.Read = [member, read](const nlohmann::json& value, T& into,
                                const std::string& name) -> ApiResult<void> {
        auto parsed = read(value, name);
        if (!parsed) {
            return MakeUnexpected(parsed.Error());
        }
        into.*member = std::move(parsed).Value();
        return {};
    };
    field.Write = [member, write, key = field.Snake](const T& from, nlohmann::json& out) {
        write(from.*member, out, key);
    };
    return field;
}

template <class V>
auto Optional(ApiResult<V> (*read)(const nlohmann::json&, const std::string&)) {
    return [read](const nlohmann::json& value, const std::string& name) -> ApiResult<std::optional<V>> {
        auto parsed = read(value, name);
        if (!parsed) {
            return MakeUnexpected(parsed.Error());
        }
        return std::optional<V>(std::move(parsed).Value());
    };
}

inline constexpr auto Plain = [](const auto& value, nlohmann::json& out, const std::string& key) {
    out[key] = value;
};
inline constexpr auto WhenSet = [](const auto& value, nlohmann::json& out, const std::string& key) {
    if (value) {
        out[key] = *value;
    }
};

}  // namespace Detail

template <class T>
Field<T> Text(std::string_view snake, std::string T::*member) {
    return Detail::Make(snake, QueryShape::Scalar, member, &Detail::ReadText, Detail::Plain);
}
template <class T>
Field<T> Text(std::string_view snake, std::optional<std::string> T::*member) {
    return Detail::Make(snake, QueryShape::Scalar, member, Detail::Optional(&Detail::ReadText),
                        Detail::WhenSet);
}

// A whole number from `min` to `max`, as a JSON number or as text (the API sends 64-bit values as text);
// anything outside is refused, never cut down to fit.
template <class T>
Field<T> Integer(std::string_view snake, int T::*member, int min, int max) {
    return Detail::Make(
        snake, QueryShape::Scalar, member,
        [min, max](const nlohmann::json& value, const std::string& name) -> ApiResult<int> {
            auto parsed = Detail::ReadInteger(value, name, min, max);
            if (!parsed) {
                return MakeUnexpected(parsed.Error());
            }
            return int(parsed.Value());
        },
        Detail::Plain);
}
template <class T>
Field<T> Integer(std::string_view snake, std::optional<int> T::*member, int min, int max) {
    return Detail::Make(
        snake, QueryShape::Scalar, member,
        [min, max](const nlohmann::json& value, const std::string& name) -> ApiResult<std::optional<int>> {
            auto parsed = Detail::ReadInteger(value, name, min, max);
            if (!parsed) {
                return MakeUnexpected(parsed.Error());
            }
            return std::optional<int>(int(parsed.Value()));
        },
        Detail::WhenSet);
}

template <class T>
Field<T> Flag(std::string_view snake, bool T::*member) {
    return Detail::Make(snake, QueryShape::Flag, member, &Detail::ReadFlag, Detail::Plain);
}
template <class T>
Field<T> Flag(std::string_view snake, std::optional<bool> T::*member) {
    return Detail::Make(snake, QueryShape::Flag, member, Detail::Optional(&Detail::ReadFlag),
                        Detail::WhenSet);
}

// Unix seconds, written as RFC 3339 text; 0 means not set and is left out.
template <class T>
Field<T> Time(std::string_view snake, int64_t T::*member) {
    return Detail::Make(snake, QueryShape::Scalar, member, &Detail::ReadTime,
                        [](int64_t value, nlohmann::json& out, const std::string& key) {
                            if (value != 0) {
                                out[key] = Rfc3339(value);
                            }
                        });
}

template <class T>
Field<T> TextMap(std::string_view snake, std::map<std::string, std::string> T::*member) {
    return Detail::Make(snake, QueryShape::Scalar, member, &Detail::ReadTextMap, Detail::Plain);
}

template <class T>
Field<T> TextList(std::string_view snake, std::vector<std::string> T::*member) {
    return Detail::Make(snake, QueryShape::List, member, &Detail::ReadTextList, Detail::Plain);
}

// A member the server always answers the same way (a feature it does not have); ignored on reading.
template <class T>
Field<T> Fixed(std::string_view snake, nlohmann::json value) {
    Field<T> field;
    field.Snake = std::string(snake);
    field.Camel = CamelCase(snake);
    field.Read = [](const nlohmann::json&, T&, const std::string&) -> ApiResult<void> { return {}; };
    field.Write = [value = std::move(value), key = field.Snake](const T&, nlohmann::json& out) {
        out[key] = value;
    };
    return field;
}

template <class T, class U>
Field<T> Message(std::string_view snake, U T::*member, const Table<U>& table) {
    return Detail::Make(
        snake, QueryShape::Scalar, member,
        [&table](const nlohmann::json& value, const std::string&) { return table.Read(value); },
        [&table](const U& value, nlohmann::json& out, const std::string& key) {
            out[key] = table.Write(value);
        });
}

template <class T, class U>
Field<T> MessageList(std::string_view snake, std::vector<U> T::*member, const Table<U>& table) {
    return Detail::Make(
        snake, QueryShape::Scalar, member,
        [&table](const nlohmann::json& value, const std::string& name) -> ApiResult<std::vector<U>> {
            if (!value.is_array()) {
                return Detail::NotAList(name);
            }
            std::vector<U> items;
            items.reserve(value.size());
            for (const auto& item : value) {
                auto read = table.Read(item);
                if (!read) {
                    return MakeUnexpected(read.Error());
                }
                items.push_back(std::move(read).Value());
            }
            return items;
        },
        [&table](const std::vector<U>& items, nlohmann::json& out, const std::string& key) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& item : items) {
                list.push_back(table.Write(item));
            }
            out[key] = std::move(list);
        });
}

}  // namespace Quillmoor::Server::Wire
