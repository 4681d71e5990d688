/*
 * Builds the event by storing the constructor's arguments unchanged; nothing is checked or derived
 * here.
 */
#include "Quillmoor/Transaction/TransactionEvent.h"

#include <utility>

namespace Tarnwick::Quillmoor::Transaction {

// Strings and options arrive by value and are moved into place, so a caller passing temporaries
// pays for no copy. The initializers follow the order in which the members are declared, which is
// the order they run in.
TransactionEvent::TransactionEvent(std::string eventName, std::string userAction,
                                   Tarnwick::Common::Option<std::string> productId,
                                   Tarnwick::Common::Option<TransactionProductDetails> productDetails,
                                   std::string currencyType, float currencyAmount,
                                   Tarnwick::Common::Option<TransactionPaymentDetails> paymentDetails,
                                   bool isRealCurrencyPurchase)
    : eventName_(std::move(eventName)),
      userAction_(std::move(userAction)),
      productId_(std::move(productId)),
      productDetails_(std::move(productDetails)),
      currencyType_(std::move(currencyType)),
      currencyAmount_(currencyAmount),
      paymentDetails_(std::move(paymentDetails)),
      isRealCurrencyPurchase_(isRealCurrencyPurchase) {}

}  // namespace Tarnwick::Quillmoor::Transaction
