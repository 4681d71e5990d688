#pragma once

#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"

namespace Platform::Di {

// Makes a class with an InjectMethod injectable through an IInjectable pointer:
//   class TaskPopup : public Component, public Platform::Di::Injectable<TaskPopup> { ... InjectMethod ... };
template <class Self>
class Injectable : public IInjectable {
public:
    void InjectDependencies(Container& container) override {
        static_assert(detail::HasInjectMethod<Self>, "Injectable<Self> needs Self::InjectMethod");
        container.Inject(static_cast<Self&>(*this));
    }
};

}  // namespace Platform::Di
