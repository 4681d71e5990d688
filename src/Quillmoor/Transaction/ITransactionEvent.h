/*
 * A read-only view of one balance change, with its name, action, product, currency and payment.
 * The text and option getters return references, so a caller should hold the event while it reads
 * them.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Transaction/TransactionPaymentDetails.h"
#include "Quillmoor/Transaction/TransactionProductDetails.h"

namespace Tarnwick::Quillmoor::Transaction {

// The analytics record of one change of a balance. Immutable.
class ITransactionEvent {
public:
    virtual ~ITransactionEvent() = default;

    [[nodiscard]] virtual const std::string& EventName() const = 0;
    [[nodiscard]] virtual const std::string& UserAction() const = 0;
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& ProductId() const = 0;
    [[nodiscard]] virtual const Tarnwick::Common::Option<TransactionProductDetails>& ProductDetails()
        const = 0;
    [[nodiscard]] virtual const std::string& CurrencyType() const = 0;
    // A float holds whole amounts exactly only up to 16,777,216; beyond that, neighbouring values
    // can merge.
    [[nodiscard]] virtual float CurrencyAmount() const = 0;
    [[nodiscard]] virtual const Tarnwick::Common::Option<TransactionPaymentDetails>& PaymentDetails()
        const = 0;
    [[nodiscard]] virtual bool IsRealCurrencyPurchase() const = 0;

protected:
    ITransactionEvent() = default;
    ITransactionEvent(const ITransactionEvent&) = default;
    ITransactionEvent& operator=(const ITransactionEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction
