#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities::Detail {

// One replaceable role of a view (template provider, item factory, lifetime manager), chosen on first use
// and kept: the override when set, else a script on the view's own object that takes the role, else the
// default the view makes (owned here).
template <class TRole>
class RoleChoice {
public:
    template <class FMakeDefault>
    TRole& Get(TRole* override, const Platform::Engine::GameObject& ownObject, FMakeDefault&& makeDefault) {
        if (chosen_ == nullptr) {
            if (override != nullptr) {
                chosen_ = override;
            } else if (TRole* own = ownObject.GetComponent<TRole>()) {
                chosen_ = own;
            } else {
                owned_ = makeDefault();
                chosen_ = owned_.get();
            }
        }
        return *chosen_;
    }

private:
    TRole* chosen_ = nullptr;
    std::unique_ptr<TRole> owned_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities::Detail
