#include "Quillmoor/Items/MergerPresenter.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"

namespace Tarnwick::Quillmoor::Items {

void MergerPresenter::Setup(Platform::Di::Container& container) {
    if (auto* badges = BoardBadgeContainerPresenter.Get()) {
        container.Inject(*badges);
    }
}

}  // namespace Tarnwick::Quillmoor::Items
