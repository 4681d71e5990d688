#include "Platform/Services/GameServer/ApiResponseException.h"

namespace Platform::Services::GameServer {

ApiResponseException::ApiResponseException(int64_t statusCode, std::string message, int32_t grpcStatusCode)
    : std::runtime_error("ApiResponseException(StatusCode=" + std::to_string(statusCode) + ", Message='" +
                         message + "', GrpcStatusCode=" + std::to_string(grpcStatusCode) + ")"),
      statusCode_(statusCode),
      grpcStatusCode_(grpcStatusCode),
      message_(std::move(message)) {}

}  // namespace Platform::Services::GameServer
