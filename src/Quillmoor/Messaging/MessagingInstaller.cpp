/*
 * Wires local notifications into a container: the saved file, the Android platform, the manager
 * and its mode, the controller, the scheduling filter and three configuration tables read through
 * ConfigFactory. Losing focus makes the controller schedule, and gaining it calls the manager
 * twice, once for its foreground work and once to dismiss notifications. Bad data is handled in
 * two ways: the general table falls back to an empty config as a whole, while the two row tables
 * lose only their bad rows.
 */
#include "Quillmoor/Messaging/MessagingInstaller.h"

#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBindingBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Messaging/AndroidMessagingInstaller.h"
#include "Quillmoor/Messaging/DefaultSerializer.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/LocalNotificationsConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfig.h"
#include "Quillmoor/Messaging/NotificationController.h"
#include "Quillmoor/Messaging/NotificationSchedulingFilter.h"
#include "Quillmoor/Messaging/NotificationsAutomationCommands.h"
#include "Quillmoor/Messaging/SharedRandomSource.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusLost.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

using Platform::Di::Container;
using Platform::Di::InjectContext;

// These three names are passed to ConfigFactory as they stand, so they must match the names of the
// tables in the configuration.
constexpr const char* kGeneralTable = "LocalNotificationsGeneralConfig";
constexpr const char* kNotificationsTable = "LocalNotificationsConfig";
constexpr const char* kMessagesTable = "LocalNotificationsMessagesConfig";

// Called from within the loaders, so ConfigFactory is looked up when a table is loaded.
std::shared_ptr<OnlinePlay::ConfigFactory> Factory(const InjectContext& context) {
    return context.container->Resolve<OnlinePlay::ConfigFactory>();
}

std::shared_ptr<LocalNotificationsGeneralConfig> LoadGeneralConfig(const InjectContext& context) {
    // Finding the factory is inside the try too, so a std::exception from the lookup also ends in
    // the empty config. Anything thrown that does not derive from std::exception passes through.
    try {
        return std::make_shared<LocalNotificationsGeneralConfig>(
            Factory(context)->CreateConfig<LocalNotificationsGeneralConfig>(kGeneralTable));
    } catch (const std::exception& error) {
        // A bad table only costs the spawner and retention reminders.
        TWDebug::LogError(std::string("The configuration table \"") + kGeneralTable +
                          "\" could not be read; no spawner or retention notifications: " + error.what());
        // Both lists are empty here, so a handler that loops over them has nothing to queue.
        return std::make_shared<LocalNotificationsGeneralConfig>();
    }
}

}  // namespace

void MessagingInstaller::InstallBindings(Container& container) {
    // The path is put together inside the lambda, so the data directory is read when the
    // serializer is made.
    container.Bind<IPendingNotificationsSerializer, DefaultSerializer>()
        .FromMethod([] {
            return std::make_shared<DefaultSerializer>(Platform::Engine::Application::persistentDataPath() /
                                                       DefaultSerializer::FileName);
        })
        .AsSingle();
    BindGameNotificationPlatform(container);
    container.BindInterfacesAndSelfTo<GameNotificationsManager>().AsSingle();
    // The mode is bound as an instance of its own, apart from the manager, so this is the place to
    // change it.
    container.BindInstance(std::make_shared<GameNotificationsManagerOperatingMode>(
        GameNotificationsManagerOperatingMode::QueueClearAndReschedule));
    container.BindInterfacesTo<NotificationController>().AsSingle();
    BindSignals(container);
    container.BindInterfacesTo<NotificationSchedulingFilter>().AsSingle();

    container.Bind<ILocalNotificationsGeneralConfig>().FromMethod(&LoadGeneralConfig).AsSingle();
    // The row tables need no fallback for a single bad entry: of ten rows with one bad, nine
    // remain. There is no catch around the load, so an exception that leaves ConfigFactory goes on
    // to whoever resolves the config.
    container.Bind<ILocalNotificationsConfig>()
        .FromMethod([](const InjectContext& context) {
            return std::make_shared<LocalNotificationsConfig>(
                Factory(context)->CreateConfigListSkippingBadRows<LocalNotificationConfig>(
                    kNotificationsTable));
        })
        .AsSingle();
    container.Bind<ILocalNotificationsMessagesConfig>()
        .FromMethod([](const InjectContext& context) {
            return std::make_shared<LocalNotificationsMessagesConfig>(
                Factory(context)->CreateConfigListSkippingBadRows<LocalNotificationMessageConfig>(
                    kMessagesTable));
        })
        .AsSingle();

    // The handlers' random message picks.
    container.BindInterfacesTo<SharedRandomSource>().AsSingle();

    // NonLazy has the commands created without waiting for something else to ask for them.
    container.BindInterfacesTo<NotificationsAutomationCommands>().AsSingle().NonLazy();
}

void MessagingInstaller::BindGameNotificationPlatform(Container& container) {
    container.Install<AndroidMessagingInstaller>();
}

void MessagingInstaller::BindSignals(Container& container) {
    // FromResolve takes the manager from the container, so both focus-gained bindings reach the
    // manager bound in InstallBindings through its interface.
    container.BindSignal<PlayerLoop::Signals::ApplicationFocusGained>()
        .ToMethod<IGameNotificationsManager>(
            [](IGameNotificationsManager& manager) { manager.OnForegrounding(); })
        .FromResolve();
    container.BindSignal<PlayerLoop::Signals::ApplicationFocusGained>()
        .ToMethod<IGameNotificationsManager>(
            [](IGameNotificationsManager& manager) { manager.DismissAllNotifications(); })
        .FromResolve();
    // This goes to the controller and not straight to the manager, because the handlers must queue
    // their notifications before the manager schedules them.
    container.BindSignal<PlayerLoop::Signals::ApplicationFocusLost>()
        .ToMethod<INotificationController>(
            [](INotificationController& controller) { controller.ScheduleNotifications(); })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Messaging
