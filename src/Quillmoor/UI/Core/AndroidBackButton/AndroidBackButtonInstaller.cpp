/*
 * Binds the router and the key watcher as single instances. The router's constructor takes the
 * watcher's interface, so both bindings are needed, and AsSingle makes every user share one
 * handler stack.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInputController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

void AndroidBackButtonInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<AndroidBackButtonController>().AsSingle();
    container.BindInterfacesTo<AndroidBackButtonInputController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
