#include "Quillmoor/UI/SaveFailure/SaveFailureInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureNoticeController.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUITemplate.h"

namespace Tarnwick::Quillmoor::UI {

void SaveFailureInstaller::InstallBindings(Platform::Di::Container& container) {
    SaveFailureUITemplate::Register();
    container.BindInterfacesAndSelfTo<SaveFailureNoticeController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UI
