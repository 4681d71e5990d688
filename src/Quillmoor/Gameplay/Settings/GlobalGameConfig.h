#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/BubbleSettings.h"
#include "Quillmoor/Board/CreatorSpeedUpConfig.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Standins/GlobalAdConfig.h"
#include "Quillmoor/Gameplay/Standins/GlobalBundleConfig.h"
#include "Quillmoor/Gameplay/Standins/GlobalDynamicBundleConfig.h"
#include "Quillmoor/Gameplay/Standins/PlayerSaveSettings.h"
#include "Quillmoor/Gameplay/Standins/SurveyPopupSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// The game's global settings: the first row of the configuration table "GlobalData". Each member belongs
// to the feature that reads it.
class GlobalGameConfig {
public:
    static constexpr const char* TableKey = "GlobalData";

    Board::MergeDropTableConfig MergeDropTable;
    Standins::GlobalBundleConfig BundleSettings;
    Standins::GlobalDynamicBundleConfig DynamicBundleSettings;
    std::vector<Common::PlayerStateDefinitions::AdLimitSetting> AdLimits;
    PromptTutorialSettings CollectionTutorial;
    Standins::SurveyPopupSettings SurveySettings;
    std::string OutOfEnergyShopIdentifier;
    Board::CreatorSpeedUpConfig CreatorSpeedUp;
    Board::BubbleSettings BubbleSettings;
    Standins::PlayerSaveSettings PlayerSaveSettings;
    Standins::GlobalAdConfig AdConfig;

    static const Platform::Json::ClassContract<GlobalGameConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
