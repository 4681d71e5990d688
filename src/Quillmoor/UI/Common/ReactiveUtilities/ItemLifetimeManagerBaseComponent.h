#pragma once

#include "Platform/Engine/Component.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemLifetimeManager.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// A scene script that makes and destroys item views; the subclass says how.
// ItemLifetimeManagerBaseComponent<TContext, THandle>, or <THandle> without elements.
template <class... TArgs>
class ItemLifetimeManagerBaseComponent : public Platform::Engine::Component,
                                         public IItemLifetimeManager<TArgs...> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
