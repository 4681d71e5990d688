#pragma once

namespace Platform {

// Something that holds a resource until it is disposed (a registration, a block, a context).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform
