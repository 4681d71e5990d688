#pragma once

namespace Platform::Di {

// Bound objects that set themselves up once every binding of their container is in place. The kernel calls
// Initialize in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Platform::Di
