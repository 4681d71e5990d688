#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Services::GameServer {

// No usable answer came back: the server could not be reached, the connection broke, or the answer could not
// be read. A time-out is Platform::Async::TimeoutException instead.
class TransportException : public std::runtime_error {
public:
    explicit TransportException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Services::GameServer
