/*
 * Registers the overlay template first, then binds one controller and one provider; the container
 * hands the provider to the controller through its Inject list.
 */
#include "Quillmoor/UIBlock/UIBlockInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlayTemplate.h"
#include "Quillmoor/UIBlock/UIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockOverlayProvider.h"

namespace Tarnwick::Quillmoor::UIBlock {

void UIBlockInstaller::InstallBindings(Platform::Di::Container& container) {
    UI::UIBlockOverlayTemplate::Register();
    container.Bind<IUIBlockController>().To<UIBlockController>().AsSingle();
    container.Bind<IUIBlockOverlayProvider>().To<UIBlockOverlayProvider>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UIBlock
