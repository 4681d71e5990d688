/*
 * Wires the teams feature into a dependency container: game logic, server calls, configuration
 * tables, feed message factories, screen templates and script commands. Most bindings only
 * describe how to build an object, so one may depend on another that is bound further down. Those
 * marked NonLazy are built without anyone asking for them, which suits objects that work by
 * listening or registering. The teams configuration is the exception, being read while the
 * bindings are made, and its binding is left out when no table can be had. Two nested installers
 * finish the work.
 */
#include "Quillmoor/Teams/TeamsInstaller.h"

#include <exception>
#include <memory>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Teams/Cheats/TeamsCheatsInstaller.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingInstaller.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/Teams/TeamNameValidator.h"
#include "Quillmoor/Teams/TeamsAnalyticsController.h"
#include "Quillmoor/Teams/TeamsConfig.h"
#include "Quillmoor/Teams/TeamsController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCooldownEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveScriptCommands.h"
#include "Quillmoor/Teams/TeamsFlowController.h"
#include "Quillmoor/Teams/TeamsNotificationController.h"
#include "Quillmoor/Teams/TeamsScriptCommands.h"
#include "Quillmoor/Teams/TeamsService.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"
#include "Quillmoor/Teams/TeamsTutorialsController.h"
#include "Quillmoor/Teams/TeamsTutorialsScriptCommands.h"
#include "Quillmoor/Teams/Timeline/TeamsFeedScriptCommands.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveEndedMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveStartedMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineFullTeamMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineGiftingThankYouMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineJoinMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMembersMilestoneMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelinePromotionMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineServerMessageSource.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineTeamCreationMessageFactory.h"
#include "Quillmoor/Teams/UI/TeamsConfirmCommand.h"
#include "Quillmoor/Teams/UI/TeamsConfirmationUITemplates.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardCommands.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardTemplate.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsScreenCommands.h"
#include "Quillmoor/Teams/UI/TeamsStoryUITemplates.h"
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// Bound only with its table, so that every reader falls back to its defaults without it. A table that
// cannot be read counts as absent rather than stopping the game.
std::shared_ptr<TeamsConfig> ReadTeamsConfig(Platform::Di::Container& container) {
    // TryResolve is used because a container without a config factory is a valid setup; it ends in
    // the same null result as a missing table.
    const auto factory = container.TryResolve<OnlinePlay::ConfigFactory>();
    if (!factory) {
        return nullptr;
    }
    try {
        // The row is copied into a shared object of its own, so the result does not depend on the
        // lifetime of the reference passed to the lambda. Both lambdas must return the same
        // pointer type, hence the explicitly typed empty pointer in the second.
        return factory->TryCreateConfig<TeamsConfig>(TeamsConfig::TableKey)
            .Match([](const TeamsConfig& row) { return std::make_shared<TeamsConfig>(row); },
                   [] { return std::shared_ptr<TeamsConfig>(); });
    } catch (const std::exception& error) {
        // A failed read is logged, unlike an absent table, which returns null silently. This is
        // the way to tell the two apart, since the caller treats them alike.
        TWDebug::LogError(std::string("The teams configuration could not be read, teams stay off: ") +
                          error.what());
        return nullptr;
    }
}

}  // namespace

// Must run before anything here is resolved from the container. The lambdas below take the
// container from the request they are given, not from this call's parameter, so they hold no
// reference to it.
void TeamsInstaller::InstallBindings(Platform::Di::Container& container) {
    using Config::ContainerBindingExtensions;
    using TagTable = ContainerBindingExtensions::ConfigSequence<ITeamsTagConfig>;

    // The controller behind every teams interface (it joins the idle pipeline when the context is built),
    // the tutorials, the teams' server calls and the name rules.
    container.BindInterfacesAndSelfTo<TeamsController>().AsSingle().NonLazy();
    // Built on first use, in contrast to the teams controller above, because nothing has to happen
    // before someone asks for the tutorials.
    container.BindInterfacesAndSelfTo<TeamsTutorialsController>().AsSingle();
    // Built by hand because the last constructor argument is the tag sequence itself and not a
    // pointer to it, so the resolved table has to be dereferenced. The lambda runs when the
    // service is first requested, which is why the tag table may be bound after it.
    container.Bind<ITeamsService>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            Platform::Di::Container& c = *request.container;
            return std::make_shared<TeamsService>(c.Resolve<OnlinePlay::IOnlinePlayService>(),
                                                  c.Resolve<OnlinePlay::IOnlinePlayModel>(),
                                                  *c.Resolve<TagTable>());
        })
        .AsSingle();
    // Bound through its interfaces alone, so users must ask for the interface and cannot resolve
    // the concrete class.
    container.BindInterfacesTo<TeamNameValidator>().AsSingle();

    // The tables, each optional.
    if (auto teamsConfig = ReadTeamsConfig(container)) {
        // Skipped on null, so no null instance ever gets bound. Code that needs the settings has
        // to take ITeamsConfig as optional, and an absent binding is its signal to use defaults.
        container.Bind<ITeamsConfig>().FromInstance(std::move(teamsConfig));
    }
    // The interface named here must be the same as in the TagTable alias above, since the teams
    // service looks the tags up under that sequence type.
    ContainerBindingExtensions::BindEnumerableConfig<ITeamsTagConfig, TeamsTagConfig>(
        container, std::string(TeamsTagsConfigTable));

    // The energy wave's reminders, the badges, the feed, the energy wave (bound whether or not teams are
    // on: without them it stays quiet), the teams screens' entry, analytics and the server's feed.
    container.BindInterfacesTo<TeamsEnergyWaveEndNotificationHandler>().AsSingle();
    // Like the handler before it, bound through its interfaces and without NonLazy, so this line
    // alone does not cause it to be built.
    container.BindInterfacesTo<TeamsEnergyWaveCooldownEndNotificationHandler>().AsSingle();
    // NonLazy because the badge flags only follow their sources once the controller exists and has
    // subscribed; built on demand, it would miss nothing but would start late.
    container.BindInterfacesTo<TeamsNotificationController>().AsSingle().NonLazy();
    // Bound as itself as well as through its interfaces, so code that needs more than the
    // interface offers can resolve the concrete class.
    container.BindInterfacesAndSelfTo<Timeline::TeamsTimelineController>().AsSingle().NonLazy();
    // The badge controller takes this one as an optional dependency, so the binding decides
    // whether the energy wave badge can ever light up.
    container.BindInterfacesAndSelfTo<TeamsEnergyWaveController>().AsSingle().NonLazy();
    // Built when the teams screens are first asked for; the flow has no work to do before that.
    container.BindInterfacesTo<TeamsFlowController>().AsSingle();
    container.BindInterfacesTo<TeamsAnalyticsController>().AsSingle();
    // Bound through its interfaces only, like the flow and the analytics above.
    container.BindInterfacesTo<Timeline::TeamsTimelineServerMessageSource>().AsSingle();

    // The registry of feed message factories; each factory joins it when initialised.
    container.BindInterfacesAndSelfTo<Timeline::TeamsTimelineMessageFactory>().AsSingle();
    // Each factory is exposed only as something to initialise and dispose, because other code
    // reaches it through the registry and not by type. NonLazy is needed since no constructor asks
    // for it; without it the factory would never join and its kind of message would have no maker.
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineTeamCreationMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineJoinMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineFullTeamMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelinePromotionMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineEnergyWaveStartedMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineEnergyWaveEndedMessageFactory>()
        .AsSingle()
        .NonLazy();
    container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
        .To<Timeline::TeamsTimelineGiftingThankYouMessageFactory>()
        .AsSingle()
        .NonLazy();
    // One pass per count, so the four values 5, 10, 20 and 30 give four separate factories of the
    // same class. Adding a count to the array is enough to add a milestone.
    for (const int32_t count : MilestoneCounts) {
        // The count is captured by value because the lambda runs long after the loop variable is
        // gone. The bindings share one class, so each is cached on its own with AsCached instead
        // of being declared the single instance of that class.
        container.Bind<Platform::Di::IInitializable, Platform::IDisposable>()
            .FromMethod([count](const Platform::Di::InjectContext& request) {
                return std::make_shared<Timeline::TeamsTimelineMembersMilestoneMessageFactory>(
                    request.container->Resolve<Timeline::ITeamsOverrideableTimelineMessageFactory>(), count);
            })
            .AsCached()
            .NonLazy();
    }

    // The teams screens' templates and the automation.
    TeamsConfirmationUITemplates::Register();
    // Template registration is static and does not go through the container, so it takes effect at
    // once, while the bindings wait to be built.
    TeamsStoryUITemplates::Register();
    TeamsLogoSpritePickerUITemplate::Register();
    TeamsUITemplates::Register();
    TeamsEnergyWaveRewardUIRoot::RegisterTemplate();
    TeamsEnergyWaveCardTemplate::Register();
    // Script command classes are NonLazy because nothing depends on them: they add their commands
    // to the global registry when initialised, and a command whose class is never built would be
    // unknown to scripts.
    container.BindInterfacesTo<TeamsScriptCommands>().AsSingle().NonLazy();
    container.BindInterfacesTo<TeamsTutorialsScriptCommands>().AsSingle().NonLazy();
    container.BindInterfacesTo<TeamsEnergyWaveScriptCommands>().AsSingle().NonLazy();
    container.BindInterfacesTo<Timeline::TeamsFeedScriptCommands>().AsSingle().NonLazy();
    container.BindInterfacesTo<TeamsEnergyWaveCardCommands>().AsSingle().NonLazy();
    container.BindInterfacesTo<TeamsConfirmCommand>().AsSingle().NonLazy();
    container.BindInterfacesTo<TeamsScreenCommands>().AsSingle().NonLazy();

    // The debug menu's teams cheats (bound only in a cheats build), then team gifting last.
    container.Install<TeamsCheatsInstaller>();
    // Gifting brings its own bindings. The badge controller and the teams flow above name the
    // gifting controller as optional, and find it through what this installer adds.
    container.Install<Gifting::TeamsGiftingInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Teams
