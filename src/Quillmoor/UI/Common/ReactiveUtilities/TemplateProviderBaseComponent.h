#pragma once

#include "Platform/Engine/Component.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ITemplateProvider.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// A scene script that picks templates; the subclass says how.
template <class... TContext>
class TemplateProviderBaseComponent : public Platform::Engine::Component,
                                      public ITemplateProvider<TContext...> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
