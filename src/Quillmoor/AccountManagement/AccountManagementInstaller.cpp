/*
 * Registers the templates of the four account screens, then binds the two controllers that show
 * them. The screen controller, the cancellation token and the save storage that those controllers
 * take are not bound here, so the container must get them elsewhere.
 */
#include "Quillmoor/AccountManagement/AccountManagementInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/AccountManagement/AccountManagementController.h"
#include "Quillmoor/AccountManagement/AccountSaveResetFlowController.h"
#include "Quillmoor/AccountManagement/IGameContextRestarter.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::AccountManagement {

void AccountManagementInstaller::InstallBindings(Platform::Di::Container& container) {
    Settings::UI::AccountManagementUIRoot::RegisterTemplate();
    Settings::UI::AccountManagementResetSaveWarningUIRoot::RegisterTemplate();
    Settings::UI::AccountManagementResetSaveConfirmationUIRoot::RegisterTemplate();
    Settings::UI::AccountManagementDeleteAccountUIRoot::RegisterTemplate();
    // This controller's Inject list asks for the IAccountSaveResetFlowController bound on the next
    // line, so removing either binding breaks the reset. Its Interfaces list leaves out the menu's
    // callback interface.
    container.BindInterfacesTo<AccountManagementController>().AsSingle();
    container.BindInterfacesTo<AccountSaveResetFlowController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::AccountManagement
