#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Platform::Services::GameServer {

// The server answered with an error: the HTTP status, the gRPC-style code and the server's message.
class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(int64_t statusCode, std::string message, int32_t grpcStatusCode);

    [[nodiscard]] int64_t StatusCode() const { return statusCode_; }
    [[nodiscard]] int32_t GrpcStatusCode() const { return grpcStatusCode_; }
    [[nodiscard]] const std::string& Message() const { return message_; }

private:
    int64_t statusCode_;
    int32_t grpcStatusCode_;
    std::string message_;
};

}  // namespace Platform::Services::GameServer
