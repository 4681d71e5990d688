#pragma once

namespace Platform::Di {

class Container;

// A feature's table of contents: everything it binds, in the order its objects initialise.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Platform::Di
