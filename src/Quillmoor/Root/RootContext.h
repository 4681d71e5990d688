#pragma once

#include <memory>

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Root {

// Where older scene scripts find the current game context's container. Until a game context starts it is
// an empty container of its own, so every resolution through it fails. Main thread only.
class RootContext {
public:
    RootContext() = delete;

    [[nodiscard]] static std::shared_ptr<Platform::Di::Container> Container();
    static void SetContainer(std::shared_ptr<Platform::Di::Container> container);
};

}  // namespace Tarnwick::Quillmoor::Root
