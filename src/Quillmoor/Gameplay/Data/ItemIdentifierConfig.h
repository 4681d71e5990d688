#pragma once

#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Data/IItemIdentifierConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Names one item in shop, event and item-source configurations; written only by the table reader.
class ItemIdentifierConfig final : public IItemIdentifierConfig {
public:
    ItemIdentifierConfig() = default;
    explicit ItemIdentifierConfig(std::string identifier) : identifier_(std::move(identifier)) {}

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }

    static const Platform::Json::ClassContract<ItemIdentifierConfig>& JsonContract();

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
