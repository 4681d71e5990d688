/*
 * Maps the JSON key "Identifier" to the private identifier_, so the reader can fill an item
 * reference without a setter.
 */
#include "Quillmoor/Gameplay/Data/ItemIdentifierConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

const Platform::Json::ClassContract<ItemIdentifierConfig>& ItemIdentifierConfig::JsonContract() {
    // Built once, on the first call, so the returned reference stays valid.
    static const auto contract = Platform::Json::ClassContract<ItemIdentifierConfig>().Field(
        "Identifier", &ItemIdentifierConfig::identifier_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
