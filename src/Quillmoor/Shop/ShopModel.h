/*
 * Holds the shared pointer to the current shop definition. Definition returns a reference to the
 * member, so a caller that needs the old definition after SetDefinition must have copied the
 * pointer first.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Shop/ShopDefinition.h"

namespace Tarnwick::Quillmoor::Shop {

// The game context's one live shop.
class ShopModel {
public:
    using Inject = Platform::Di::Inject<ShopDefinition>;

    explicit ShopModel(std::shared_ptr<ShopDefinition> definition) : definition_(std::move(definition)) {}

    [[nodiscard]] const std::shared_ptr<ShopDefinition>& Definition() const { return definition_; }
    void SetDefinition(std::shared_ptr<ShopDefinition> definition) { definition_ = std::move(definition); }

private:
    std::shared_ptr<ShopDefinition> definition_;
};

}  // namespace Tarnwick::Quillmoor::Shop
