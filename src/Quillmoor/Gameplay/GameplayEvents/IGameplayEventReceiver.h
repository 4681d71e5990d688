#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::Gameplay {

// Where the handlers of one kind of gameplay event register. There is no removal: handlers live as long
// as the bus. The bus holds them without owning them (each is owned by its container and usually holds
// the receiver), so register from Initialize, once the handler is owned, not from a constructor.
template <class THandler>
class IGameplayEventReceiver {
public:
    virtual ~IGameplayEventReceiver() = default;
    // Appends the handler; one registered twice is called twice.
    virtual void Register(std::shared_ptr<THandler> handler) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
