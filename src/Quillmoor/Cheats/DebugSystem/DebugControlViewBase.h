#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewOf.h"

namespace Tarnwick::DebugSystem {

// Base of the views of a feature's own control kind: holds the registered control for the view's
// set-up, which runs when the view first becomes active (after registration).
template <class TDebugControl>
class DebugControlViewBase : public Platform::Engine::Component, public IDebugControlViewOf<TDebugControl> {
public:
    void RegisterControl(std::shared_ptr<TDebugControl> control) override {
        control_.Get() = std::move(control);
    }
    // An empty control stays empty; a control of another kind throws.
    void RegisterControl(std::shared_ptr<IDebugControl> control) override {
        if (!control) {
            control_.Get() = nullptr;
            return;
        }
        auto typed = std::dynamic_pointer_cast<TDebugControl>(control);
        if (!typed) {
            const IDebugControl& given = *control;
            throw std::logic_error("A view of " + Platform::Engine::detail::TypeName(typeid(TDebugControl)) +
                                   " cannot show " + Platform::Engine::detail::TypeName(typeid(given)));
        }
        control_.Get() = std::move(typed);
    }

    [[nodiscard]] const std::shared_ptr<TDebugControl>& Control() const { return control_.Get(); }

protected:
    DebugControlViewBase() = default;
    DebugControlViewBase(const DebugControlViewBase&) = default;

private:
    // A copy of a view starts without a control: the factory registers one per copy.
    Platform::Engine::RuntimeOnly<std::shared_ptr<TDebugControl>> control_;
};

}  // namespace Tarnwick::DebugSystem
