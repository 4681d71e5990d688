#pragma once

#include <string>

#include "server/Expected.h"

namespace Quillmoor::Server {

// An error answer as the client sees it: the HTTP status, the gRPC-style code and a message.
struct ApiError {
    int HttpStatus = 500;
    int Code = 13;
    std::string Message;
};

template <class T>
using ApiResult = Expected<T, ApiError>;

namespace Errors {

inline Unexpected<ApiError> InvalidArgument(std::string message) {
    return {{400, 3, std::move(message)}};
}
// Too large for the server's limits: refused with 413.
inline Unexpected<ApiError> TooLarge(std::string message) {
    return {{413, 3, std::move(message)}};
}
inline Unexpected<ApiError> NotFound(std::string message) {
    return {{404, 5, std::move(message)}};
}
inline Unexpected<ApiError> AlreadyExists(std::string message) {
    return {{409, 6, std::move(message)}};
}
// The request is fine but the state it meets refuses it (a full team, a player already in one).
inline Unexpected<ApiError> FailedPrecondition(std::string message) {
    return {{400, 9, std::move(message)}};
}
inline Unexpected<ApiError> PermissionDenied(std::string message) {
    return {{403, 7, std::move(message)}};
}
inline Unexpected<ApiError> Unauthenticated(std::string message) {
    return {{401, 16, std::move(message)}};
}
inline Unexpected<ApiError> Internal(std::string message) {
    return {{500, 13, std::move(message)}};
}

}  // namespace Errors

}  // namespace Quillmoor::Server
