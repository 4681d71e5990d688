/*
 * Binds the log-in reward controller and its configuration into the container, so that the
 * controller can be built with its settings injected.
 */
#include "Quillmoor/FacebookLogInReward/FacebookLoginRewardInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/FacebookLogInReward/Config/FacebookLogInRewardConfig.h"
#include "Quillmoor/FacebookLogInReward/FacebookLogInRewardController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward {

void FacebookLoginRewardInstaller::InstallBindings(Platform::Di::Container& container) {
    // A single instance stands behind the interfaces the controller lists, so post-login, idle and
    // start-up callers reach the same object.
    container.BindInterfacesTo<FacebookLogInRewardController>().AsSingle();
    // The Quillmoor:: prefix is needed: inside this namespace a bare Config means
    // FacebookLogInReward::Config, which holds the two configuration types but not the binding
    // helper.
    Quillmoor::Config::ContainerBindingExtensions::BindConfig<Config::IFacebookLogInRewardConfig,
                                                              Config::FacebookLogInRewardConfig>(
        container, Config::FacebookLogInRewardConfig::TableKey);
}

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
