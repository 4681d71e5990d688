#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}

namespace Tarnwick::Quillmoor::Items {

// Every catalogue definition whose item outputs name the item, in catalogue order, each once. The lookup
// is built once, at initialisation or the first question.
class ItemSourceInfoController final : public IItemSourceInfoController, public Platform::Di::IInitializable {
public:
    using Inject = Platform::Di::Inject<Gameplay::Data::IItemsConfig>;

    explicit ItemSourceInfoController(std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig);

    void Initialize() override;
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) override;

private:
    using Sources = std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>;

    void BuildLookup();

    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig_;
    bool built_ = false;
    std::map<std::string, Sources, std::less<>> itemSourceLookup_;
};

}  // namespace Tarnwick::Quillmoor::Items
