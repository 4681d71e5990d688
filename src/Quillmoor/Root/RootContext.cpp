/*
 * Keeps one process-wide container behind a function-local static, so an empty one exists from
 * first use and SetContainer can replace it later.
 */
#include "Quillmoor/Root/RootContext.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/Container.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

std::shared_ptr<Platform::Di::Container>& Current() {
    static std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    return container;
}

}  // namespace

std::shared_ptr<Platform::Di::Container> RootContext::Container() {
    return Current();
}

void RootContext::SetContainer(std::shared_ptr<Platform::Di::Container> container) {
    // Refusing null here keeps the current container in place when the call fails.
    if (!container) {
        throw std::invalid_argument("RootContext::SetContainer: null container");
    }
    Current() = std::move(container);
}

}  // namespace Tarnwick::Quillmoor::Root
