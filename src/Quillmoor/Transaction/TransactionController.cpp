/*
 * Hands each confirmed event to the analytics controller and returns nothing to the caller. The
 * constructor and ConfirmTransaction both reject null with std::invalid_argument, before anything
 * is stored for use or forwarded.
 */
#include "Quillmoor/Transaction/TransactionController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"

namespace Tarnwick::Quillmoor::Transaction {

TransactionController::TransactionController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {
    if (!analyticsController_) {
        throw std::invalid_argument("TransactionController needs the analytics controller");
    }
}

void TransactionController::ConfirmTransaction(std::shared_ptr<const ITransactionEvent> transactionEvent) {
    if (!transactionEvent) {
        throw std::invalid_argument("ConfirmTransaction needs an event");
    }
    // The explicit type argument sends the event under its interface type, whatever its concrete
    // class.
    analyticsController_->HandleSignal<ITransactionEvent>(std::move(transactionEvent));
}

}  // namespace Tarnwick::Quillmoor::Transaction
