#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The templates of the five creator-material screens, "UIRoots/<screen>.prefab", each root named after its
// screen, and the terms their texts show.
class CreatorMaterialUITemplates {
public:
    CreatorMaterialUITemplates() = delete;

    static constexpr std::string_view NameParameter = "MATERIALNAME";
    static constexpr std::string_view CollectTitleTerm = "CreatorMaterial/CollectTitle";
    static constexpr std::string_view WithoutTargetTitleTerm = "CreatorMaterial/WithoutTargetTitle";
    static constexpr std::string_view WithoutTargetTextTerm = "CreatorMaterial/WithoutTargetText";
    static constexpr std::string_view TapToContinueTerm = "CreatorMaterial/TapToContinue";
    static constexpr std::string_view InfoTitleTerm = "CreatorMaterial/InfoTitle";
    static constexpr std::string_view InfoTextTerm = "CreatorMaterial/InfoText";
    static constexpr std::string_view UpgradeTitleTerm = "CreatorMaterial/UpgradeTitle";
    static constexpr std::string_view MaxCapacityTerm = "CreatorMaterial/MaxCapacity";
    static constexpr std::string_view HigherLevelItemsTerm = "CreatorMaterial/HigherLevelItems";
    static constexpr std::string_view FasterRechargeTerm = "CreatorMaterial/FasterRecharge";

    // Registers each template unless one is known under its address.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
