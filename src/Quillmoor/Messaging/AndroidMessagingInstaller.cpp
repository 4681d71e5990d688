/*
 * Binds the channel list and the notification center that AndroidNotificationsPlatform takes in
 * its constructor, then the platform itself under its declared interfaces. Each is bound as a
 * single instance, so its users share one platform and one received event.
 */
#include "Quillmoor/Messaging/AndroidMessagingInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Quillmoor/Messaging/AndroidNotificationsPlatform.h"
#include "Quillmoor/Messaging/GameNotificationConstants.h"

namespace Tarnwick::Quillmoor::Messaging {

// Order matters if channels are added: the platform takes its default channel from the front of
// the list.
std::vector<GameNotificationChannel> AndroidMessagingInstaller::GetGameNotificationChannels() {
    return {GameNotificationChannel(GameNotificationConstants::DefaultChannelId, "Default Channel",
                                    "Generic notifications")};
}

void AndroidMessagingInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<std::vector<GameNotificationChannel>>()
        .FromMethod(&GetGameNotificationChannels)
        .AsSingle();
    // Taken from Shared instead of being constructed by the container.
    container.Bind<Platform::Services::Notifications::NotificationCenter>()
        .FromMethod(&Platform::Services::Notifications::NotificationCenter::Shared)
        .AsSingle();
    container.BindInterfacesTo<AndroidNotificationsPlatform>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Messaging
