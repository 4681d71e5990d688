/*
 * Wires the gameplay part of the game into a dependency container. InstallBindings registers
 * aggregates, settings, commands, signals and further installers, and the helper templates before
 * it cover the recurring ways to turn a configuration table into a binding. The helpers differ in
 * how they take missing or bad data: some let a read error pass, some log it and use defaults,
 * some skip rows. Their reads and resolves sit inside FromMethod callables, so a binding may rely
 * on a type that is bound further down. Several bindings point into the one GlobalGameConfig
 * object.
 */
#include "Quillmoor/Gameplay/GameplayInstaller.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Analytics/PlayerAnalyticsController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Advertisement/OutOfEnergyAdvertisementInstaller.h"
#include "Quillmoor/Backpack/BackpackSettings.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/GameBoardSettings.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Board/RandomBubbleSpawnInstaller.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/IGlobalBundleConfig.h"
#include "Quillmoor/Cheats/CheatInstaller.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/Events/EventConfig.h"
#include "Quillmoor/Events/EventsConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/AdLimitController.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterInstaller.h"
#include "Quillmoor/Gameplay/Commands/SavePlayerStateCommand.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailInstaller.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesInstaller.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/Gameplay/Signals/MapDraggingEvent.h"
#include "Quillmoor/Gameplay/Signals/MetaScreenOpened.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/Gameplay/Standins/SaveBundleBuyCommand.h"
#include "Quillmoor/Gameplay/Standins/SaveBundleDiscovery.h"
#include "Quillmoor/Gameplay/Standins/SaveBundlePresentation.h"
#include "Quillmoor/Gameplay/Standins/SaveExistingBundles.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataConfig.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedSignal.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentTrackData.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskDumpCommand.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskInstaller.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskSettings.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskTrackConfig.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/IChestDataProvider.h"
#include "Quillmoor/Items/IItemDataProvider.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/Items/ItemDataTypes.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Messaging/InGameNotificationsInstaller.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLevel/PlayerLevelInstaller.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowInstaller.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Gameplay {

namespace {

using Platform::Di::Container;
using Platform::Di::InjectContext;

// Resolved at each read, not captured when the binding is made, so the factory need not be bound
// before these helpers are called.
std::shared_ptr<OnlinePlay::ConfigFactory> Factory(const InjectContext& request) {
    return request.container->Resolve<OnlinePlay::ConfigFactory>();
}

// Every row of a table as records.
template <class T>
void BindList(Container& container, std::string key) {
    // The contract is the vector type itself, so a container can serve one table per record type
    // this way. The key is moved into the lambda and no longer depends on the caller's string. An
    // error from the read is not caught here.
    container.Bind<std::vector<T>>()
        .FromMethod([key = std::move(key)](const InjectContext& request) {
            return Factory(request)->template CreateConfigList<T>(key);
        })
        .AsSingle();
}

// Every row of a table, seen through the interface features read.
template <class TInterface, class T>
std::vector<std::shared_ptr<const TInterface>> ReadRows(const InjectContext& request,
                                                        const std::string& key) {
    // Each row becomes a shared object of its own, so a feature may keep a single row after the
    // vector is gone. Table order is preserved.
    std::vector<std::shared_ptr<const TInterface>> rows;
    for (auto& row : Factory(request)->template CreateConfigList<T>(key)) {
        rows.push_back(std::make_shared<const T>(std::move(row)));
    }
    return rows;
}

// The event rows that read; one broken row leaves the others playing.
std::vector<std::shared_ptr<const Events::IEventConfig>> ReadEventRows(const InjectContext& request) {
    // Same shape as ReadRows, but it uses the factory call that skips bad rows. Each call builds
    // new objects, which matters because two bindings use this function.
    std::vector<std::shared_ptr<const Events::IEventConfig>> rows;
    for (auto& row : Factory(request)->CreateConfigListSkippingBadRows<Events::EventConfig>("EventsConfig")) {
        rows.push_back(std::make_shared<const Events::EventConfig>(std::move(row)));
    }
    return rows;
}

// Binds the plain vector of interface pointers. Consumers need not know T, and a read error is not
// caught here, unlike the skipping done for events and optional tables.
template <class TInterface, class T>
void BindRows(Container& container, std::string key) {
    container.Bind<std::vector<std::shared_ptr<const TInterface>>>()
        .FromMethod([key = std::move(key)](const InjectContext& request) {
            return ReadRows<TInterface, T>(request, key);
        })
        .AsSingle();
}

// The first row; a table that is there without one is a content fault: logged, and the defaults serve.
template <class T>
void BindFirstRow(Container& container, std::string key) {
    container.Bind<T>()
        .FromMethod([key = std::move(key)](const InjectContext& request) {
            // Only std::out_of_range counts as "no rows". Another failure, such as a row that
            // cannot be converted, passes through and is not hidden behind defaults.
            try {
                return Factory(request)->template CreateConfig<T>(key);
            } catch (const std::out_of_range&) {
                TWDebug::LogError("The configuration table \"" + key +
                                  "\" has no rows; its defaults are used.");
                // A value-initialised T, so the member initialisers of the settings type decide
                // what the game runs with in this case.
                return T{};
            }
        })
        .AsSingle();
}

// Element 0 of the rows; the table must hold one, else the defaults serve (logged).
template <class T>
void BindFirstElement(Container& container, std::string key) {
    container.Bind<T>()
        .FromMethod([key = std::move(key)](const InjectContext& request) {
            // Reads the whole table although one row is used, and detects the empty case from the
            // list, where BindFirstRow relies on an exception.
            auto rows = Factory(request)->template CreateConfigList<T>(key);
            if (rows.empty()) {
                TWDebug::LogError("The configuration table \"" + key +
                                  "\" has no rows; its defaults are used.");
                return T{};
            }
            // The explicit move is needed: front() is an lvalue reference, and returning it
            // plainly would copy the row.
            return std::move(rows.front());
        })
        .AsSingle();
}

// A member of the global settings, kept alive by them.
template <class TContract, auto Member>
void BindGlobalMember(Container& container) {
    container.Bind<TContract>()
        .FromMethod([](const InjectContext& request) {
            const auto global = request.container->Resolve<Settings::GlobalGameConfig>();
            // This shared_ptr constructor shares ownership with `global` but points at the member.
            // Nothing is copied, and holding the member keeps the whole settings object alive. A
            // write through the pointer would change the shared settings.
            return std::shared_ptr<TContract>(global, &((*global).*Member));
        })
        .AsSingle();
}

// An optional member of the global settings: none when the row leaves it out, kept alive by the settings.
template <class TContract, auto Member>
void BindOptionalGlobalMember(Container& container) {
    using Held = Tarnwick::Common::Option<std::shared_ptr<const TContract>>;
    // The option itself is the bound type, so a consumer receives "none" as a value and can tell
    // it from a missing binding.
    container.Bind<Held>()
        .FromMethod([](const InjectContext& request) {
            const auto global = request.container->Resolve<Settings::GlobalGameConfig>();
            // Starts as none and stays so unless MatchSome finds a value.
            Held held;
            ((*global).*Member).MatchSome([&](const auto& member) {
                // `member` has to be taken by reference: its address must lie inside the settings
                // object that `global` keeps alive. The address of a by-value parameter would
                // dangle once the lambda returned.
                held = Held(std::shared_ptr<const TContract>(global, &member));
            });
            return held;
        })
        .AsSingle();
}

// Every row of a table that reads, through the interface features read; none when the table is
// missing. A row that does not read is skipped with its error.
template <class TInterface, class T>
void BindOptionalRows(Container& container, std::string key) {
    using Rows = Tarnwick::Common::Option<std::vector<std::shared_ptr<const TInterface>>>;
    container.Bind<Rows>()
        .FromMethod([key = std::move(key)](const InjectContext& request) {
            // Map runs the conversion only when there is a list. A missing table therefore stays
            // none, while a table whose list comes back empty becomes a present, empty vector;
            // consumers can tell the two apart.
            return Factory(request)->template TryCreateConfigListSkippingBadRows<T>(key).Map(
                [](const std::vector<T>& list) {
                    std::vector<std::shared_ptr<const TInterface>> rows;
                    rows.reserve(list.size());
                    for (const T& row : list) {
                        // The list arrives as const, so rows are copied here, where ReadRows can
                        // move them.
                        rows.push_back(std::make_shared<const T>(row));
                    }
                    return rows;
                });
        })
        .AsSingle();
}

// Rows are read one by one, so one bad row costs only itself.
Tasks::TaskDataAssets ReadTasks(const InjectContext& request) {
    const std::string_view table = Tasks::TaskDataAssets::TableName;
    try {
        // Rows are fetched as raw JSON values first, which leaves the conversion to FromRows; the
        // table name goes along with them.
        return Tasks::TaskDataAssets::FromRows(
            Factory(request)->CreateConfigList<Platform::Json::JsonValue>(table), table);
    } catch (const Tarnwick::Interfaces::SerializationException& error) {
        // Reached when the error concerns more than a single row. The game then goes on with an
        // empty task set; exceptions of other types are not caught.
        TWDebug::LogException(error);
        return {};
    }
}

}  // namespace

// Registers the gameplay bindings in the given container. Statements that use the Factory helpers
// need OnlinePlay::ConfigFactory to be resolvable from the same container when their values are
// asked for.
void GameplayInstaller::InstallBindings(Container& container) {
    using Config::ContainerBindingExtensions;
    using Settings::GlobalGameConfig;
    namespace S = Standins;

    // One instance has to serve the four receiver interfaces and the sender. With separate
    // instances, handlers would register in lists that no send walks.
    container.BindInterfacesTo<GameplayEventsController>().AsSingle();
    container.Bind<Items::ChestAggregate>().AsSingle();
    container.Bind<Items::SpawnerAggregate>().AsSingle();
    // Both contracts are named in one Bind, so code asking for the interface and code asking for
    // the proxy share one object and its state.
    container.Bind<Items::IItemAggregate, Items::ItemAggregateProxy>()
        .To<Items::ItemAggregateProxy>()
        .AsSingle();
    // The item list, its views, the item settings and the catalogue are bound by the items' own installer.
    container.BindInterfacesTo<Analytics::PlayerAnalyticsController>().AsSingle();
    container.Bind<Tasks::TaskAggregate>().AsSingle();
    // Again one object behind the interface and the concrete type.
    container.Bind<Tasks::ITaskSettingsAggregate, Tasks::TaskSettingsAggregate>()
        .To<Tasks::TaskSettingsAggregate>()
        .AsSingle();
    // Depends on MergeDropTableConfig, which is bound further down as a member of the global
    // settings. The resolve must therefore stay inside the method; done directly here it would
    // come before that binding.
    container.Bind<Board::IGameBoardSettings, Board::GameBoardSettings>()
        .FromMethod([](const InjectContext& request) {
            return std::make_shared<Board::GameBoardSettings>(
                *request.container->Resolve<Board::MergeDropTableConfig>());
        })
        .AsSingle();
    container.Bind<Tasks::TaskDataAssets>().FromMethod(&ReadTasks).AsSingle();
    ContainerBindingExtensions::BindEnumerableConfig<Board::IAreaDataConfig, Board::AreaDataConfig>(
        container, "AreaData");
    // The table key differs from the record type: TimeTaskSettings rows come from "ShipmentTasks".
    BindList<Tasks::TimeTaskSettings>(container, "ShipmentTasks");
    // Bundles may be absent altogether, and a bad row costs only itself. The dynamic bundles on
    // the next line go through BindList and have neither allowance.
    BindOptionalRows<Bundle::IBundleDataConfig, Bundle::BundleDataConfig>(container, "BundleData");
    BindList<DynamicBundles::DynamicBundleDataConfig>(container, "DynamicBundleData");
    // These two sections may be left out of the settings row, so consumers get an option. The
    // sections bound through BindGlobalMember are plain members and are there even when the
    // settings are defaults.
    BindOptionalGlobalMember<Bundle::IGlobalBundleConfig, &GlobalGameConfig::BundleSettings>(container);
    BindOptionalGlobalMember<DynamicBundles::IGlobalDynamicBundleConfig,
                             &GlobalGameConfig::DynamicBundleSettings>(container);
    BindGlobalMember<PromptTutorialSettings, &GlobalGameConfig::CollectionTutorial>(container);
    BindGlobalMember<Survey::UI::SurveyPopupSettings, &GlobalGameConfig::SurveySettings>(container);
    // Feeds GameBoardSettings above: global settings first, then this member of them, then the
    // board settings built from it.
    BindGlobalMember<Board::MergeDropTableConfig, &GlobalGameConfig::MergeDropTable>(container);
    // Wraps the track rows in a type of their own, so they are resolved as ShipmentTrackData and
    // not as a bare vector.
    container.Bind<Tasks::ShipmentTrackData>()
        .FromMethod([](const InjectContext& request) {
            return Tasks::ShipmentTrackData{
                Factory(request)->CreateConfigList<Tasks::TimeTaskTrackConfig>("ShipmentTrackData")};
        })
        .AsSingle();
    // An empty table is logged and replaced by default start values, so a new profile can still be
    // set up.
    BindFirstElement<Settings::PlayerInitialConfig>(container, "PlayerInitialProfileData");
    BindGlobalMember<Advertisement::IGlobalAdConfig, &GlobalGameConfig::AdConfig>(container);
    // The source of the global member bindings in this method. If the table has no rows, those
    // members are taken from a default-constructed GlobalGameConfig as well.
    BindFirstRow<GlobalGameConfig>(container, GlobalGameConfig::TableKey);
    BindRows<Tasks::DailyTasks::IDailyTaskDataConfig, Tasks::DailyTasks::DailyTaskDataConfig>(
        container, "DailyTaskData");
    BindFirstRow<Backpack::BackpackSettings>(container, "BackpackData");
    // The vector and the IEventsConfig below come from separate reads, so the same event is two
    // different objects. Match events across them by their data, not by pointer.
    container.Bind<std::vector<std::shared_ptr<const Events::IEventConfig>>>()
        .FromMethod(&ReadEventRows)
        .AsSingle();
    // Read again: the aggregate keeps row objects of its own.
    container.Bind<Events::IEventsConfig>()
        .FromMethod([](const InjectContext& request) {
            return std::make_shared<Events::EventsConfig>(ReadEventRows(request));
        })
        .AsSingle();
    // Bound on its own because the PlayerStateChangedSignal binding further down resolves this
    // command as its target.
    container.Bind<Common::Commands::SavePlayerStateCommand>().AsSingle();
    container.Bind<S::SaveBundleBuyCommand>().AsSingle();
    container.Bind<S::SaveBundleDiscovery>().AsSingle();
    container.Bind<S::SaveBundlePresentation>().AsSingle();
    container.Bind<S::SaveExistingBundles>().AsSingle();
    container.Install<Tasks::TimeTaskInstaller>();
    container.Install<IncentivizedInvites::IncentivizedInvitesInstaller>();
    // The debug menu's gameplay cheats; a build without the cheats option binds nothing here.
    container.Install<Quillmoor::Cheats::CheatInstaller>();
    container.Install<InGameMail::InGameMailInstaller>();
    container.Install<Board::RandomBubbleSpawnInstaller>();
    container.Install<PlayerLevel::PlayerLevelInstaller>();
    // Loaded by the type's own Load function, not through the configuration factory, so none of
    // the table helpers' fallbacks apply. InfoTextSettings and TaskChainConfig are bound in the
    // same way.
    container.Bind<std::vector<Items::ItemDataType>>()
        .FromMethod([] { return Items::ItemDataTypes::Load().TypeList; })
        .AsSingle();
    container.Bind<Settings::InfoTextSettings>()
        .FromMethod([] { return Settings::InfoTextSettings::Load(); })
        .AsSingle();
    // Declares the signal types this context fires or listens to. PlayerStateChangedSignal is
    // among them and gets its handler below, so keep its declaration ahead of that BindSignal.
    container.DeclareSignal<TriedToConsumeEnergyWhenOutOfEnergy>();
    container.DeclareSignal<Signals::PlayerStateChangedSignal>();
    container.DeclareSignal<Signals::MetaScreenOpened>();
    container.DeclareSignal<Signals::MapDraggingEvent>();
    container.DeclareSignal<Tasks::ShipmentRefreshedSignal>();
    container.DeclareSignal<Signals::PlaySoundSignal>();
    container.DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
    container.Install<Messaging::InGameNotificationsInstaller>();
    // Connects the signal to the single SavePlayerStateCommand: FromResolve takes the instance
    // from the container, so the binding made earlier must remain. Firing PlayerStateChangedSignal
    // is thus what leads to Execute.
    container.BindSignal<Signals::PlayerStateChangedSignal>()
        .ToMethod(&Common::Commands::SavePlayerStateCommand::Execute)
        .FromResolve();
    container.Bind<Tasks::TaskChainConfig>()
        .FromMethod([] { return Tasks::TaskChainConfig::Load(Tasks::TaskChainConfig::TaskChainConfigPath); })
        .AsSingle();
    container.Bind<Tasks::TaskChainAggregate>().AsSingle();
    // NonLazy has the command created even if no other object asks for it; without it, a command
    // that nothing injects would not come into being.
    container.BindInterfacesTo<Tasks::TaskDumpCommand>().AsSingle().NonLazy();
    container.Install<Characters::CharacterInstaller>();
    // Bound by its interfaces only, so consumers must ask for one of those and not for the class.
    container.BindInterfacesTo<Ads::AdLimitController>().AsSingle();
    container.Install<Advertisement::OutOfEnergyAdvertisementInstaller>();
    container.Install<ScriptedFlow::ScriptedFlowInstaller>();
    // Only the interface is a contract here, unlike the item and task settings aggregates, so a
    // request for the concrete ResourceController is not served by this binding. The same holds
    // for the visualisations controller below.
    container.Bind<PlayerResources::IResourceController>()
        .To<PlayerResources::ResourceController>()
        .AsSingle();
    container.Bind<PlayerResources::IPendingResourceVisualizationsController>()
        .To<PlayerResources::PendingResourceVisualizationsController>()
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Gameplay
