#pragma once

namespace Platform::Di {

// Bound objects released after every IDisposable of their container has been disposed.
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

}  // namespace Platform::Di
