/*
 * Registers the player level services: one PlayerLevelController behind two interfaces, the level
 * table's config under TableKey, and the flow that presents a level-up. The two factories build
 * their objects from whatever container the request names, and both take the level table from it.
 * The last step registers the level-up screen's template, which needs no container.
 */
#include "Quillmoor/PlayerLevel/PlayerLevelInstaller.h"

#include <memory>
#include <typeinfo>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/LevelUpUITemplate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/PlayerLevel/PlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelFlowController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

void PlayerLevelInstaller::InstallBindings(Platform::Di::Container& container) {
    // The two interfaces share one AsSingle binding, so a caller asking for either gets the same
    // controller and sees the same state.
    container.Bind<IPlayerLevelController, IPlayerLevelAggregate, PlayerLevelController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // Taken from the request, so the lambda captures nothing and holds no reference to
            // InstallBindings' argument.
            Platform::Di::Container& c = *request.container;
            return std::make_shared<PlayerLevelController>(
                *c.Resolve<PlayerLevelTable>(), c.Resolve<GameSave::IGameSaveController>(),
                c.Resolve<Analytics::IPlayerAnalyticsController>(), c.Resolve<Platform::Di::SignalBus>());
        })
        .AsSingle();
    Config::ContainerBindingExtensions::BindEnumerableConfig<IPlayerLevelConfig, PlayerLevelConfig>(container,
                                                                                                    TableKey);
    // The item manager and the task popup are passed as Lazy wrappers around a weak container
    // pointer instead of being resolved in this lambda. weak_from_this yields an empty pointer
    // unless a shared_ptr owns the container.
    container.Bind<IPlayerLevelFlowController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            Platform::Di::Container& c = *request.container;
            // Sound, haptics and shipments are optional: the screen works without them.
            return std::make_shared<PlayerLevelFlowController>(
                c.Resolve<IPlayerLevelController>(), c.Resolve<Tarnwick::UI::IUIRootController>(),
                c.TryResolve<Audio::IAudioController>(), c.Resolve<Items::IItemSettingsAggregate>(),
                *c.Resolve<PlayerLevelTable>(), c.TryResolve<Haptics::IHapticsController>(),
                c.TryResolve<Gameplay::Tasks::TimeTaskAggregate>(),
                Platform::Di::Lazy<Board::IItemManager>(c.weak_from_this(), "",
                                                        &typeid(PlayerLevelFlowController)),
                Platform::Di::Lazy<VisualProgression::ITaskPopup>(c.weak_from_this(), "",
                                                                  &typeid(PlayerLevelFlowController)),
                c.TryResolve<Gameplay::Tasks::ITaskManager>());
        })
        .AsSingle();
    LevelUpUITemplate::Register();
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
