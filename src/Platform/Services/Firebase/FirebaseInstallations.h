#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"

namespace Platform::Services::Firebase {

// The local installation identity: a random installation id and authentication token, made once per
// process; a forced refresh makes a new token.
class FirebaseInstallations {
    struct Token {};

public:
    explicit FirebaseInstallations(Token) {}
    FirebaseInstallations(const FirebaseInstallations&) = delete;
    FirebaseInstallations& operator=(const FirebaseInstallations&) = delete;

    [[nodiscard]] static std::shared_ptr<FirebaseInstallations> DefaultInstance();

    // Complete at the next frame.
    [[nodiscard]] Platform::Async::Task<std::string> GetTokenAsync(bool forceRefresh);
    [[nodiscard]] Platform::Async::Task<std::string> GetIdAsync();
};

}  // namespace Platform::Services::Firebase
