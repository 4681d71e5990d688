#pragma once

namespace Platform::Di {

class Container;

// For objects injected through a base pointer (a popup queue holding components of many types).
// Derive from Injectable<Self> instead of implementing it by hand.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(Container& container) = 0;
};

}  // namespace Platform::Di
