#pragma once

namespace Tarnwick::Interfaces {

// Produces a value.
template <class T>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual T Get() = 0;

protected:
    IProvider() = default;
    IProvider(const IProvider&) = default;
    IProvider& operator=(const IProvider&) = default;
};

}  // namespace Tarnwick::Interfaces
