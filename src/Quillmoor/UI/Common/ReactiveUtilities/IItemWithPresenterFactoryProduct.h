#pragma once

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactoryProduct.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// A template copy with the presenter script found on it.
template <class TPresenter>
class IItemWithPresenterFactoryProduct : public IItemFactoryProduct {
public:
    [[nodiscard]] virtual Common::Option<TPresenter*> Presenter() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
