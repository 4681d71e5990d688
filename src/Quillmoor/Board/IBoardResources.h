#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::Board {

// What the cells spend and pay out: the scene's resource object in the game, a fake in tests.
class IBoardResources {
public:
    virtual ~IBoardResources() = default;

    // False when refused (not enough energy; the out-of-energy popup is then the resource side's job).
    virtual bool AddEnergy(int32_t amount, std::string_view reason) = 0;
    // False when refused or when the amount is 0. From a world position the gain flies to the header.
    virtual bool AddMoney(int32_t amount, Tarnwick::Common::Option<Platform::Engine::Vector3> position) = 0;
    // As coins: a spend beyond the balance starts the out-of-gems flow and changes nothing; 0 changes
    // nothing.
    virtual bool AddGems(int32_t amount) = 0;
    // Pays any resource id; completes once the gain has landed (the board awaits it only to confirm the
    // gain's transaction). From a world position the gain flies to the header (a creator material to its
    // creator); `sourceItemId` is the item that gave it.
    virtual Platform::Async::Task<> AddResources(std::string_view identifier, int32_t amount,
                                                 std::string_view reason,
                                                 Tarnwick::Common::Option<Platform::Engine::Vector3> position,
                                                 Tarnwick::Common::Option<std::string> sourceItemId) = 0;
    [[nodiscard]] virtual bool IsUnlimitedEnergyActive() const = 0;

protected:
    IBoardResources() = default;
    IBoardResources(const IBoardResources&) = default;
    IBoardResources& operator=(const IBoardResources&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
