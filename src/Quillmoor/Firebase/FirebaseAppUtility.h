#pragma once

namespace Platform::Services::Firebase {
struct AppOptions;
}

namespace Tarnwick::Quillmoor {

class FirebaseAppUtility {
public:
    FirebaseAppUtility() = delete;
    static constexpr const char* kConfigFileName = "google-services.json";

    // The options in the build's "google-services.json". A missing or unreadable file is logged as an
    // error naming it and gives empty options, so the game still starts; the local services need none.
    [[nodiscard]] static Platform::Services::Firebase::AppOptions GetAppOptions();
};

}  // namespace Tarnwick::Quillmoor
