/*
 * Wires the review feature into the container: the controllers, the store platform, the settings,
 * four signal routes, the cheats and the automation commands. Signals reach the controllers
 * through small lambdas that resolve an interface, so the senders know nothing about the review.
 * Settings come from a factory method that falls back to defaults, and the three dialog templates
 * are registered last, outside the container.
 */
#include "Quillmoor/InAppReview/InAppReviewInstaller.h"

#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBindingBuilder.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseFailedSignal.h"
#include "Quillmoor/InAppReview/IInAppReviewConfig.h"
#include "Quillmoor/InAppReview/InAppReviewAutomationCommands.h"
#include "Quillmoor/InAppReview/InAppReviewCheatsInstaller.h"
#include "Quillmoor/InAppReview/InAppReviewConfig.h"
#include "Quillmoor/InAppReview/InAppReviewController.h"
#include "Quillmoor/InAppReview/InAppReviewPlatformAndroid.h"
#include "Quillmoor/InAppReview/InAppReviewPurchaseController.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIRoot.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::InAppReview {

std::shared_ptr<IInAppReviewConfig> InAppReviewInstaller::LoadInAppReviewFlowSettings(
    const Platform::Di::InjectContext& context) {
    // Resolved outside the try block, so a failure to obtain the factory is not mistaken for an
    // empty table.
    const auto factory = context.container->Resolve<OnlinePlay::ConfigFactory>();
    try {
        // The row is read through the contract of InAppReviewConfig and moved into a shared
        // object, which the container then hands out by its interface.
        return std::make_shared<InAppReviewConfig>(
            factory->CreateConfig<InAppReviewConfig>(InAppReviewConfig::TableKey));
    } catch (const std::out_of_range&) {
        TWDebug::LogError(std::string("The configuration table \"") + InAppReviewConfig::TableKey +
                          "\" has no rows; its defaults are used.");
        // Only std::out_of_range leads here; other exceptions from the factory go on to whoever
        // resolves the settings. The fresh object carries the in-class defaults, such as trigger
        // level 9 and at most 5 showings.
        return std::make_shared<InAppReviewConfig>();
    }
}

void InAppReviewInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound as itself as well as by its interfaces, because the automation commands ask for the
    // concrete class to reach members such as IsScheduled that the interface binding alone would
    // not give them.
    container.BindInterfacesAndSelfTo<InAppReviewController>().AsSingle();
    container.BindInterfacesAndSelfTo<InAppReviewPurchaseController>().AsSingle();
    // Bound by interface only; the review controller takes IInAppReviewPlatform as an optional
    // dependency and would still be built without this line, but then RateReview could only log a
    // warning.
    container.BindInterfacesTo<InAppReviewPlatformAndroid>().AsSingle();
    // As a single binding the settings are loaded once and shared, so the table is not read again
    // for each user of them.
    container.Bind<IInAppReviewConfig>().FromMethod(&LoadInAppReviewFlowSettings).AsSingle();
    // Both this route and the level-up route below end in the same scheduled flag, so a task and a
    // level-up arriving together still lead to one flow.
    container.BindSignal<Gameplay::Tasks::TaskCompletedSignal>()
        .ToMethod<IInAppReviewController>(
            [](IInAppReviewController& controller, const Gameplay::Tasks::TaskCompletedSignal& signal) {
                controller.HandleTaskCompleted(signal);
            })
        .FromResolve();
    container.BindSignal<PlayerLevel::PlayerLevelUpSignal>()
        .ToMethod<IInAppReviewController>(
            [](IInAppReviewController& controller, const PlayerLevel::PlayerLevelUpSignal& signal) {
                controller.HandlePlayerLevelUp(signal);
            })
        .FromResolve();
    // The two purchase signals go to the purchase controller instead, and their payloads are
    // dropped: only the fact of success or failure is passed on.
    container.BindSignal<IAP::OnIAPPurchaseCompletedSignal>()
        .ToMethod<IInAppReviewPurchaseController>(
            [](IInAppReviewPurchaseController& controller, const IAP::OnIAPPurchaseCompletedSignal&) {
                controller.HandleInAppPurchaseSuccess();
            })
        .FromResolve();
    container.BindSignal<IAP::OnIAPPurchaseFailedSignal>()
        .ToMethod<IInAppReviewPurchaseController>(
            [](IInAppReviewPurchaseController& controller, const IAP::OnIAPPurchaseFailedSignal&) {
                controller.HandleInAppPurchaseFailed();
            })
        .FromResolve();
    // Adds bindings only in builds where the cheats switch is on; in others the installer's hook
    // has an empty body.
    container.Install<InAppReviewCheatsInstaller>();
    // NonLazy is needed because no other binding here asks for the commands, and without an
    // instance nothing would register them.
    container.BindInterfacesTo<InAppReviewAutomationCommands>().AsSingle().NonLazy();

    // The controller shows these three roots by type, so each needs its template registered before
    // the first flow runs.
    InAppReviewMoodCheckUIRoot::RegisterTemplate();
    InAppReviewRequestReviewUIRoot::RegisterTemplate();
    InAppReviewRequestFeedbackUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::InAppReview
