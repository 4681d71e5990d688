#pragma once

#include <memory>
#include <string_view>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Cheats {

// The automation command "cheat NAME [ARG]": runs the cheat panel's cheat NAME as its button does, with
// the panel set up on this context's container; "AddItemToBoardOrGifts" takes the item id. An unknown
// name, a wrong argument count and a failed cheat are script errors (the failure is logged as well).
class CheatCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container>;

    static constexpr std::string_view CommandName = "cheat";
    static constexpr std::string_view AddItemCheat = "AddItemToBoardOrGifts";

    explicit CheatCommand(Platform::Di::Container& container);
    ~CheatCommand() override;
    CheatCommand(const CheatCommand&) = delete;
    CheatCommand& operator=(const CheatCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::weak_ptr<Platform::Di::Container> container_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Cheats
