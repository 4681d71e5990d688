/*
 * Registers the screen's template, then binds the command class as a single instance created
 * without being asked for, since its commands exist only once it has been initialized.
 */
#include "Quillmoor/UI/Common/Samples/UiSampleInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Common/Samples/UiSampleCommand.h"
#include "Quillmoor/UI/Common/Samples/UiSampleUITemplate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::UI::Samples {

void UiSampleInstaller::InstallBindings(Platform::Di::Container& container) {
    UiSampleUITemplate::Register();
    container.BindInterfacesTo<UiSampleCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::UI::Samples
