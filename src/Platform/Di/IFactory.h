#pragma once

#include <memory>

namespace Platform::Di {

// The container's factory contract: Bind<T>().FromFactory<SomeFactory>() builds SomeFactory by injection and
// takes its Create(). Any class with a Create() returning std::shared_ptr<T> or a T serves as well.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

}  // namespace Platform::Di
