#pragma once

#include <fmt/format.h>

#include <string_view>

namespace Platform::Services::GameServer {

// Where the client reports what it does. The format takes fmt-style positional arguments ("{0}").
// The client never hands it a key, a token, a header or a body.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void InfoFormat(std::string_view format, fmt::format_args args) = 0;
    virtual void ErrorFormat(std::string_view format, fmt::format_args args) = 0;
};

}  // namespace Platform::Services::GameServer
