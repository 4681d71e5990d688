#pragma once

namespace Tarnwick::Quillmoor::OnlinePlay {

// The remote configuration values the game reads.
struct FirebaseRemoteConfigKeys {
    // Text holding a JSON object {"hash": text}: the game configuration document to use.
    static constexpr const char* CONFIG_META_KEY = "configurationMetadata";
    // Boolean: this build must be updated before play.
    static constexpr const char* CONFIG_UPDATE_REQUIRED_KEY = "forceUpdateRequired";
    // Text: the store page the update screens open.
    static constexpr const char* CONFIG_STORE_URL_KEY = "forceUpdateStoreUrl";
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
