#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUISkin.h"

namespace Tarnwick::Quillmoor::Bundle {

// The bundle adverts' skins: a default and overrides by bundle id, from the build resource
// "BundleAdvertisementUISkins".
class BundleAdvertisementUISkinsConfiguration {
public:
    struct SkinConfiguration {
        std::string BundleId;
        BundleAdvertisementUISkin Skin;

        static const Platform::Json::ClassContract<SkinConfiguration>& JsonContract();
    };

    static constexpr std::string_view ResourcePath = "BundleAdvertisementUISkins";

    BundleAdvertisementUISkin DefaultSkin;
    std::vector<SkinConfiguration> OverrideConfigurations;

    // The first override for exactly this id, else the default.
    [[nodiscard]] const BundleAdvertisementUISkin& GetSkin(std::string_view bundleId) const;

    // The build resource; a missing or unreadable file gives empty skins with one error.
    [[nodiscard]] static BundleAdvertisementUISkinsConfiguration Load();

    static const Platform::Json::ClassContract<BundleAdvertisementUISkinsConfiguration>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle
