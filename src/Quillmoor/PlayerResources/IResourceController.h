#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEvent;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// The one writer of balances: each change is one save command, then the caller's event is confirmed. An
// event is confirmed only when its command ran (the save refuses commands before the first cloud sync); a
// null event changes the balance without a report, for the changes nobody reports (energy regeneration,
// board costs) or that their caller reports later.
class IResourceController {
public:
    using Event = std::shared_ptr<const Transaction::ITransactionEvent>;

    virtual ~IResourceController() = default;

    virtual void GainGems(int32_t amount, Event transactionEvent) = 0;
    // False, with nothing changed or confirmed, when the balance is short or the save refused the command.
    virtual bool SpendGems(int32_t amount, Event transactionEvent) = 0;
    virtual void GainCoins(int32_t amount, Event transactionEvent) = 0;
    virtual bool SpendCoins(int32_t amount, Event transactionEvent) = 0;
    virtual void GainEnergy(int32_t amount, Event transactionEvent) = 0;
    virtual bool SpendEnergy(int32_t amount, Event transactionEvent) = 0;
    virtual void GainExperience(int32_t amount, Event transactionEvent) = 0;
    // By reward name or code ("money"/"SC", "gems"/"HC", "energy"/"EN", "experience"), or a generic id
    // (containing "RES_" or starting "CUR_"); any other id is logged as an error.
    virtual void GainResource(std::string_view id, int32_t amount, Event transactionEvent) = 0;
    // Any id of the save's resource dictionary; a negative amount takes that much away, unchecked.
    virtual void ChangePlayerResource(std::string_view id, int32_t amount, Event transactionEvent) = 0;

protected:
    IResourceController() = default;
    IResourceController(const IResourceController&) = default;
    IResourceController& operator=(const IResourceController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
