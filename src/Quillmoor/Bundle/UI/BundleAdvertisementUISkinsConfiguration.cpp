/*
 * Reads the adverts' skins from a JSON resource and picks one by bundle id. Load takes the text
 * through the JSON contracts, which nest: the configuration's contract reaches each entry's, and
 * that one the skin's. GetSkin then works on the loaded object alone and reads nothing more.
 */
#include "Quillmoor/Bundle/UI/BundleAdvertisementUISkinsConfiguration.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Bundle {

const Platform::Json::ClassContract<BundleAdvertisementUISkin>& BundleAdvertisementUISkin::JsonContract() {
    using C = BundleAdvertisementUISkin;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The strings are the JSON keys: changing one changes which data fills the field.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("BackgroundSprite", &C::BackgroundSprite)
                                     .Field("CharacterSprite", &C::CharacterSprite)
                                     .Field("HeaderBackgroundSprite", &C::HeaderBackgroundSprite)
                                     .Field("FeatureGraphicSprite", &C::FeatureGraphicSprite)
                                     .Field("BottomDecoratorSprite", &C::BottomDecoratorSprite)
                                     .Field("RibbonTextTerm", &C::RibbonTextTerm);
    return contract;
}

const Platform::Json::ClassContract<BundleAdvertisementUISkinsConfiguration::SkinConfiguration>&
BundleAdvertisementUISkinsConfiguration::SkinConfiguration::JsonContract() {
    using C = SkinConfiguration;
    static const auto contract =
        Platform::Json::ClassContract<C>().Field("BundleId", &C::BundleId).Field("Skin", &C::Skin);
    return contract;
}

const Platform::Json::ClassContract<BundleAdvertisementUISkinsConfiguration>&
BundleAdvertisementUISkinsConfiguration::JsonContract() {
    using C = BundleAdvertisementUISkinsConfiguration;
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("DefaultSkin", &C::DefaultSkin)
                                     .Field("OverrideConfigurations", &C::OverrideConfigurations);
    return contract;
}

// The result points into this object, so keep the configuration alive and its overrides unchanged
// while the skin is in use.
const BundleAdvertisementUISkin& BundleAdvertisementUISkinsConfiguration::GetSkin(
    std::string_view bundleId) const {
    for (const SkinConfiguration& entry : OverrideConfigurations) {
        if (entry.BundleId == bundleId) {
            // An override replaces the default as a whole: a sprite key left empty here is not
            // filled in from DefaultSkin.
            return entry.Skin;
        }
    }
    return DefaultSkin;
}

BundleAdvertisementUISkinsConfiguration BundleAdvertisementUISkinsConfiguration::Load() {
    const auto text = Platform::Engine::Resources::LoadText(ResourcePath);
    if (!text) {
        TWDebug::LogError("The bundle advert skins " + std::string(ResourcePath) + " are missing");
        // With no overrides and a default skin of empty strings, GetSkin still has a skin to
        // return for every id.
        return {};
    }
    auto read = Platform::Json::FromJson<BundleAdvertisementUISkinsConfiguration>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The bundle advert skins could not be read: " + read.Error().ToString());
        return {};
    }
    return read.Value();
}

}  // namespace Tarnwick::Quillmoor::Bundle
