#pragma once

#include "Platform/Reactive/Observable.h"
#include "Platform/Reactive/Unit.h"

namespace Tarnwick::Quillmoor::UI::Badges {

class ITimedBadge;

// The script of a badge picture (bundle, dynamic bundle and event badges implement it).
class IBadgePresenter {
public:
    virtual ~IBadgePresenter() = default;

    // Fills the picture from the badge.
    virtual void UpdateBadge(const ITimedBadge& badge) = 0;
    // One value per tap.
    [[nodiscard]] virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
