#include "Quillmoor/Items/MergerPresenter.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"

namespace Tarnwick::Quillmoor::Items {

void MergerPresenter::Setup(Platform::Di::Container& container) {
    // Without the badge registry (a context built in part) the board shows no badges.
    if (auto* badges = BoardBadgeContainerPresenter.Get();
        badges != nullptr && container.TryResolve<UI::Badges::IBadgeController>()) {
        container.Inject(*badges);
    }
}

}  // namespace Tarnwick::Quillmoor::Items
