#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Platform::Services::Firebase {
class FirebaseApp;
struct AppOptions;
}  // namespace Platform::Services::Firebase

namespace Tarnwick::Quillmoor {

// How the container makes the Firebase app: from the options of the build's configuration file.
class FirebaseAppFactory final {
public:
    using Inject = Platform::Di::Inject<Platform::Services::Firebase::AppOptions>;

    explicit FirebaseAppFactory(std::shared_ptr<Platform::Services::Firebase::AppOptions> firebaseAppOptions);

    [[nodiscard]] std::shared_ptr<Platform::Services::Firebase::FirebaseApp> Create();

private:
    std::shared_ptr<Platform::Services::Firebase::AppOptions> firebaseAppOptions_;
};

}  // namespace Tarnwick::Quillmoor
