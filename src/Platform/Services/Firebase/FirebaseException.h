#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Services::Firebase {

// What a failing call of the Firebase services throws (or fails its task with).
class FirebaseException : public std::runtime_error {
public:
    explicit FirebaseException(const std::string& message, int errorCode = 0)
        : std::runtime_error(message), errorCode_(errorCode) {}

    [[nodiscard]] int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

}  // namespace Platform::Services::Firebase
