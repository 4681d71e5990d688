#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quillmoor::Server {

// One HTTP-shaped request as the game server core sees it, whichever transport carried it.
struct RequestMessage {
    std::string Method;
    // Path and query as sent, still percent-encoded: "/v2/user?ids=...".
    std::string Target;
    // Names in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;

    void SetHeader(std::string_view name, std::string value);
    [[nodiscard]] std::string_view Header(std::string_view name) const;
};

// Bodies are JSON: a request that names another content type is refused. One without a content type is
// taken as JSON.
bool IsJsonContentType(std::string_view contentType);

struct ResponseMessage {
    int Status = 200;
    std::string Body;
    // What the HTTP binding names the body as; the API answers JSON, a file host what it serves.
    std::string ContentType = "application/json";
};

}  // namespace Quillmoor::Server
