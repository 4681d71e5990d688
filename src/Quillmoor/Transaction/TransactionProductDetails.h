/*
 * A product and its count as a plain value that can serve as a key in hashed containers. Equality
 * compares both fields and the hash mixes the same two, so equal values hash alike.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Transaction {

// What a transaction bought or gained, and how many.
struct TransactionProductDetails {
    Tarnwick::Common::Option<std::string> ProductId;
    int32_t Amount = 0;

    friend bool operator==(const TransactionProductDetails&, const TransactionProductDetails&) = default;
};

}  // namespace Tarnwick::Quillmoor::Transaction

template <>
struct std::hash<Tarnwick::Quillmoor::Transaction::TransactionProductDetails> {
    std::size_t operator()(
        const Tarnwick::Quillmoor::Transaction::TransactionProductDetails& details) const noexcept {
        // A missing id has no text to hash, so it gets a fixed value.
        const std::size_t id =
            details.ProductId.Match([](const std::string& text) { return std::hash<std::string>{}(text); },
                                    [] { return std::size_t{0x9e3779b9}; });
        // A bare xor of the two hashes would give 0 whenever they matched; the added shifts of id
        // prevent that cancelling.
        return id ^ (std::hash<int32_t>{}(details.Amount) + 0x9e3779b97f4a7c15ULL + (id << 6) + (id >> 2));
    }
};
