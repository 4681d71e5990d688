/*
 * Makes the settings screen available to the game context by registering its template and binding
 * its controller.
 */
#include "Quillmoor/Settings/SettingsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/AccountManagement/IAccountManagementController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Settings/SettingsController.h"
#include "Quillmoor/Settings/UI/SettingsUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Settings {

void SettingsInstaller::InstallBindings(Platform::Di::Container& container) {
    // Done during installation, so the template is known before a controller resolved from this
    // binding can show the screen.
    UI::SettingsUIRoot::RegisterTemplate();
    // One shared instance matters here: the flag that keeps two social-network links from
    // overlapping lives in the controller.
    container.BindInterfacesTo<SettingsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Settings
