/*
 * Binds the support desk for one game context: its settings, the shared SDK instance, the
 * controller and the dump command. The settings and the SDK are the last two services the
 * controller's constructor takes.
 */
#include "Quillmoor/Helpshift/HelpshiftInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Services/SupportDesk/SupportDesk.h"
#include "Platform/Services/SupportDesk/SupportDeskSettings.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Helpshift/HelpshiftAutomationCommands.h"
#include "Quillmoor/Helpshift/HelpshiftController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopPurchaseHistory.h"

namespace Tarnwick::Quillmoor::Helpshift {

void HelpshiftInstaller::InstallBindings(Platform::Di::Container& container) {
    using namespace Platform::Services::SupportDesk;
    // Loaded once, while the bindings are installed, so the controller works with the settings as
    // they were then.
    container.Bind<SupportDeskSettings>().FromInstance(
        std::make_shared<SupportDeskSettings>(SupportDeskSettings::Load()));
    // The SDK's one instance outlives the game context; each context logs in and out of it.
    container.Bind<ISupportDesk>().FromInstance(SupportDesk::Instance());
    container.BindInterfacesTo<HelpshiftController>().AsSingle();
    // NonLazy creates it without waiting for something to ask for it; the dump command is
    // registered only by its Initialize.
    container.BindInterfacesTo<HelpshiftAutomationCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Helpshift
