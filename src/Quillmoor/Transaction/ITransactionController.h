#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::Transaction {

class ITransactionEvent;

// Records a balance change for analytics; changes no balance.
class ITransactionController {
public:
    virtual ~ITransactionController() = default;
    virtual void ConfirmTransaction(std::shared_ptr<const ITransactionEvent> transactionEvent) = 0;

protected:
    ITransactionController() = default;
    ITransactionController(const ITransactionController&) = default;
    ITransactionController& operator=(const ITransactionController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction
