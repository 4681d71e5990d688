/*
 * Holds one transaction as plain values that are set at construction and then only read. There are
 * no setters, so several holders can share one event without changing it for each other. The text
 * and option getters return references into the event, so a caller must keep the event alive while
 * using them.
 */
#pragma once

#include <string>

#include "Quillmoor/Transaction/ITransactionEvent.h"

namespace Tarnwick::Quillmoor::Transaction {

class TransactionEvent final : public ITransactionEvent {
public:
    TransactionEvent(std::string eventName, std::string userAction,
                     Tarnwick::Common::Option<std::string> productId,
                     Tarnwick::Common::Option<TransactionProductDetails> productDetails,
                     std::string currencyType, float currencyAmount,
                     Tarnwick::Common::Option<TransactionPaymentDetails> paymentDetails,
                     bool isRealCurrencyPurchase);

    [[nodiscard]] const std::string& EventName() const override { return eventName_; }
    [[nodiscard]] const std::string& UserAction() const override { return userAction_; }
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& ProductId() const override {
        return productId_;
    }
    [[nodiscard]] const Tarnwick::Common::Option<TransactionProductDetails>& ProductDetails() const override {
        return productDetails_;
    }
    [[nodiscard]] const std::string& CurrencyType() const override { return currencyType_; }
    [[nodiscard]] float CurrencyAmount() const override { return currencyAmount_; }
    [[nodiscard]] const Tarnwick::Common::Option<TransactionPaymentDetails>& PaymentDetails() const override {
        return paymentDetails_;
    }
    [[nodiscard]] bool IsRealCurrencyPurchase() const override { return isRealCurrencyPurchase_; }

private:
    std::string eventName_;
    std::string userAction_;
    Tarnwick::Common::Option<std::string> productId_;
    // May name another thing than productId_: for a spent creator material the product id is the
    // material, and the details name the target item.
    Tarnwick::Common::Option<TransactionProductDetails> productDetails_;
    std::string currencyType_;
    float currencyAmount_;
    // Kept apart from the currency amount: a vault event counts gems there and holds the store
    // price here.
    Tarnwick::Common::Option<TransactionPaymentDetails> paymentDetails_;
    bool isRealCurrencyPurchase_;
};

}  // namespace Tarnwick::Quillmoor::Transaction
