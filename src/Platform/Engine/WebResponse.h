#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {

enum class WebRequestResult {
    Success,          // a response with a status below 400
    ProtocolError,    // a response with a status of 400 or more (body and headers are there)
    ConnectionError,  // no response: bad address, refused, reset, TLS failure
    Timeout,          // no complete response within the time-out
};

struct WebResponse {
    WebRequestResult result = WebRequestResult::ConnectionError;
    int status = 0;  // 0 without a response
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;  // empty on Success

    [[nodiscard]] bool IsSuccess() const { return result == WebRequestResult::Success; }
    // The first header of this name, ignoring letter case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Platform::Engine
