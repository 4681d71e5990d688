/*
 * Declares the link between transactions and analytics. The controller receives its analytics
 * controller at construction, and takes confirmed events as shared pointers to const, so it cannot
 * change an event through the pointer it was given.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Transaction/ITransactionController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Transaction {

// Hands each confirmed event to analytics as a transaction event.
class TransactionController final : public ITransactionController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<ITransactionController>;

    explicit TransactionController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void ConfirmTransaction(std::shared_ptr<const ITransactionEvent> transactionEvent) override;

private:
    // Shared ownership keeps the analytics controller alive for as long as this object holds it.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Transaction
