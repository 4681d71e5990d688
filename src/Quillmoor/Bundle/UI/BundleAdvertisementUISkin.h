#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Bundle {

// The look of one bundle advert: five sprites by key (empty: that image is hidden) and the ribbon's term.
class BundleAdvertisementUISkin {
public:
    std::string BackgroundSprite;
    std::string CharacterSprite;
    std::string HeaderBackgroundSprite;
    std::string FeatureGraphicSprite;
    std::string BottomDecoratorSprite;
    std::string RibbonTextTerm;

    static const Platform::Json::ClassContract<BundleAdvertisementUISkin>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle
