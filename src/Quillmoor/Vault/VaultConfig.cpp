/*
 * Converts between the stored settings and the types the vault works with, and maps the JSON keys
 * to the fields. Durations are kept as hour counts and become time spans when read.
 */
#include "Quillmoor/Vault/VaultConfig.h"

#include <utility>

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Vault {

// Multiplies in 64 bits with an overflow check: 48 gives 48 * TicksPerHour, while a product that
// does not fit becomes the largest span, or the smallest for negative hours.
Platform::TimeSpan VaultConfig::Hours(int32_t hours) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(hours), Platform::TimeSpan::TicksPerHour, &ticks)) {
        return hours < 0 ? Platform::TimeSpan::MinValue() : Platform::TimeSpan::MaxValue();
    }
    return Platform::TimeSpan::FromTicks(ticks);
}

Tarnwick::Common::Option<std::string> VaultConfig::ProductIdentifier() const {
    return Tarnwick::Common::ToOption(productIdentifier_);
}

void VaultConfig::SetProductIdentifier(Tarnwick::Common::Option<std::string> value) {
    // Both branches must return the same type, hence the explicit empty optional.
    productIdentifier_ = value.Match([](const std::string& name) { return std::optional(name); },
                                     [] { return std::optional<std::string>(); });
}

const Platform::Json::ClassContract<VaultConfig>& VaultConfig::JsonContract() {
    using C = VaultConfig;
    // Built once, on the first call, and shared afterwards. The strings are the keys of the data,
    // so renaming a field must leave them alone.
    static const auto contract =
        Platform::Json::ClassContract<C>()
            .Field("IsEnabled", &C::isEnabled_)
            .Field("UnlockLevel", &C::unlockLevel_)
            .Field("RequiredMergesToCollectGems", &C::requiredMerges_)
            .Field("GemAmountPerCollect", &C::gemAmountPerCollect_)
            .Field("MinTargetAmount", &C::minTargetAmount_)
            .Field("MaxTargetAmount", &C::maxTargetAmount_)
            .Field("ActiveDurationHours", &C::activeHours_)
            .Field("CooldownDurationAfterPurchaseHours", &C::cooldownAfterPurchaseHours_)
            .Field("CooldownDurationAfterTimeoutHours", &C::cooldownAfterTimeoutHours_)
            .Field("ProductIdentifier", &C::productIdentifier_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Vault
