#pragma once

#include <string>
#include <typeindex>

namespace Tarnwick::DebugSystem {

// A debug-menu control: a label and one kind of behaviour. The kind is the control interface the control
// implements (IButtonDebugControl, IToggleDebugControl, IRangeDebugControl or a feature's own); the view
// template is chosen by it.
class IDebugControl {
public:
    virtual ~IDebugControl() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    // The control interface this control implements; see DebugControlKind.
    [[nodiscard]] virtual std::type_index Kind() const = 0;
};

// The base every control interface derives from: `class IFooDebugControl : public DebugControlKind<
// IFooDebugControl>`. IDebugControl is a virtual base, so a class deriving from two kinds has two final
// overriders of Kind() and does not compile: a control has exactly one kind.
template <class TKind>
class DebugControlKind : public virtual IDebugControl {
public:
    [[nodiscard]] std::type_index Kind() const final { return typeid(TKind); }
};

}  // namespace Tarnwick::DebugSystem
