#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// An element and the handle of its item view, as the created and disposed streams tell them.
template <class TContext, class THandle>
class IEventContext {
public:
    virtual ~IEventContext() = default;

    [[nodiscard]] virtual const TContext& Context() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<THandle>& Handle() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
