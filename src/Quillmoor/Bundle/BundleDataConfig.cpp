/*
 * Maps the JSON keys of a bundle row to its fields and presents the row's nullable badge pointer
 * as an Option. Callers of Badge therefore test for a value instead of comparing with null.
 */
#include "Quillmoor/Bundle/BundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Bundle {

using Tarnwick::Common::Option;

Option<std::shared_ptr<const IBundleBadgeConfig>> BundleDataConfig::Badge() const {
    if (!badge) {
        return {};
    }
    // Converts to a pointer to the const interface that shares ownership, so a caller may keep the
    // badge after the row is gone but cannot change it.
    return Option<std::shared_ptr<const IBundleBadgeConfig>>(
        std::shared_ptr<const IBundleBadgeConfig>(badge));
}

const Platform::Json::ClassContract<BundleDataConfig>& BundleDataConfig::JsonContract() {
    using C = BundleDataConfig;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A field without a line here is not part of the contract.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::identifier)
                                     .Field("Tier", &C::tier)
                                     .Field("UnlockLevel", &C::unlockLevel)
                                     .Field("CharacterName", &C::characterName)
                                     .Field("IsEnabled", &C::isEnabled)
                                     .Field("LiveTimeInSeconds", &C::liveTimeInSeconds)
                                     .Field("ValueInPercentages", &C::valueInPercentages)
                                     .Field("Resources", &C::resources)
                                     .Field("Badge", &C::badge);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Bundle
