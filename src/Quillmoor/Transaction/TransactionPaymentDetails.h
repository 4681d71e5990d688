#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Tarnwick::Quillmoor::Transaction {

// The price actually paid: a resource code or a store's currency code, and the amount (reported only).
struct TransactionPaymentDetails {
    std::string CurrencyCode;
    double Amount = 0.0;

    friend bool operator==(const TransactionPaymentDetails&, const TransactionPaymentDetails&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction

template <>
struct std::hash<Tarnwick::Quillmoor::Transaction::TransactionPaymentDetails> {
    std::size_t operator()(
        const Tarnwick::Quillmoor::Transaction::TransactionPaymentDetails& details) const noexcept {
        const std::size_t code = std::hash<std::string>{}(details.CurrencyCode);
        // 0.0 and -0.0 compare equal, so they must hash alike.
        const double amount = details.Amount == 0.0 ? 0.0 : details.Amount;
        return code ^ (std::hash<double>{}(amount) + 0x9e3779b97f4a7c15ULL + (code << 6) + (code >> 2));
    }
};
