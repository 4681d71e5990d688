/*
 * Converts between a server URL and the scheme, host and port held in the options. Parsing gives
 * no result for a bad scheme, host or port, and drops everything from the first slash after the
 * host.
 */
#include "Platform/Services/GameServer/ClientOptions.h"

#include <charconv>

namespace Platform::Services::GameServer {

std::optional<ClientOptions> ClientOptions::FromUrl(std::string_view url) {
    const size_t separator = url.find("://");
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    ClientOptions options;
    options.Scheme = std::string(url.substr(0, separator));
    if (options.Scheme != "http" && options.Scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(separator + 3);
    rest = rest.substr(0, rest.find('/'));
    const size_t colon = rest.rfind(':');
    const bool bracketed = !rest.empty() && rest.front() == '[';
    // In a bracketed IPv6 host only a colon after the bracket starts a port: "[::1]:7350" gives
    // host "[::1]" and port 7350, while "[::1]" has none.
    const bool hasPort = colon != std::string_view::npos && (!bracketed || rest.find(']') < colon);
    options.Host = std::string(hasPort ? rest.substr(0, colon) : rest);
    options.Port = options.Scheme == "https" ? 443 : 80;
    if (hasPort) {
        const std::string_view digits = rest.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // Comparing end with the end of the digits rejects trailing text such as "80x"; an empty
        // port fails too.
        if (error != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) {
            return std::nullopt;
        }
        options.Port = port;
    }
    if (options.Host.empty()) {
        return std::nullopt;
    }
    return options;
}

std::string ClientOptions::BaseUrl() const {
    return Scheme + "://" + Host + ":" + std::to_string(Port);
}

}  // namespace Platform::Services::GameServer
