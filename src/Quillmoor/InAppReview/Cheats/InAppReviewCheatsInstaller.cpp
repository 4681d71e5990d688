/*
 * Wires the review's debug control into the container: the view template is registered first, then
 * the template provider and the control are bound as single instances under their interfaces.
 */
#include "Quillmoor/InAppReview/InAppReviewCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControl.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlView.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlViewTemplateProvider.h"
#include "Quillmoor/InAppReview/IInAppReviewController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::InAppReview {

void InstallInAppReviewCheats(Platform::Di::Container& container) {
    // The provider loads the template by its path, so the path is registered before the provider
    // is bound.
    InAppReviewDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<InAppReviewDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<InAppReviewDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::InAppReview
