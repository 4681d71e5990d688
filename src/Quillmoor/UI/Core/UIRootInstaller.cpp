/*
 * Wires the screen system into the container: UIRootController names IUIRootProvider among its
 * injected services, and the provider binding supplies it.
 */
#include "Quillmoor/UI/Core/UIRootInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::UI {

void UIRootInstaller::InstallBindings(Platform::Di::Container& container) {
    General::UI::ConnectionFailureUITemplate::Register();
    // One controller for all users means one stack, on which layering and HasAnyBlockingUI depend.
    container.BindInterfacesTo<UIRootController>().AsSingle();
    container.BindInterfacesTo<UIRootProvider>().AsSingle();
}

}  // namespace Tarnwick::UI
