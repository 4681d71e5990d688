#pragma once

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemHandle.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// An item view with the presenter script found on it.
template <class TPresenter>
class IItemWithPresenterHandle : public IItemHandle {
public:
    [[nodiscard]] virtual Common::Option<TPresenter*> Presenter() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
