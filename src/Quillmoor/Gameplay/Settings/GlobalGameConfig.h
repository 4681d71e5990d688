#pragma once

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Advertisement/GlobalAdConfig.h"
#include "Quillmoor/Board/BubbleSettings.h"
#include "Quillmoor/Board/CreatorSpeedUpConfig.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Bundle/GlobalBundleConfig.h"
#include "Quillmoor/DynamicBundles/GlobalDynamicBundleConfig.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Standins/PlayerSaveSettings.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// The game's global settings: the first row of the configuration table "GlobalData". Each member belongs
// to the feature that reads it.
class GlobalGameConfig {
public:
    static constexpr const char* TableKey = "GlobalData";

    Board::MergeDropTableConfig MergeDropTable;
    // None when the row leaves it out (or gives null): tiered bundles are then off.
    Tarnwick::Common::Option<Bundle::GlobalBundleConfig> BundleSettings;
    // None when the row leaves it out (or gives null): dynamic bundles are then off.
    Tarnwick::Common::Option<DynamicBundles::GlobalDynamicBundleConfig> DynamicBundleSettings;
    std::vector<Common::PlayerStateDefinitions::AdLimitSetting> AdLimits;
    PromptTutorialSettings CollectionTutorial;
    Survey::UI::SurveyPopupSettings SurveySettings;
    std::string OutOfEnergyShopIdentifier;
    Board::CreatorSpeedUpConfig CreatorSpeedUp;
    Board::BubbleSettings BubbleSettings;
    Standins::PlayerSaveSettings PlayerSaveSettings;
    Advertisement::GlobalAdConfig AdConfig;

    static const Platform::Json::ClassContract<GlobalGameConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
