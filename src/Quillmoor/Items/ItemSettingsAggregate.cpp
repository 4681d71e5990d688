#include "Quillmoor/Items/ItemSettingsAggregate.h"

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSettingsNotFoundException.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

ItemSettingsAggregate::ItemSettingsAggregate(std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items) {
    for (auto& item : items) {
        if (!item) {
            continue;
        }
        const auto id = item->GetId();
        byId_[id] = item;
        byId_[Lower(id)] = item;
    }
}

std::shared_ptr<const Gameplay::Data::ItemData> ItemSettingsAggregate::Find(std::string_view id) const {
    // The keys hold both spellings; the id itself is matched exactly.
    const auto found = byId_.find(std::string(id));
    return found != byId_.end() ? found->second : nullptr;
}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
ItemSettingsAggregate::GetItemSettings(std::string_view id) const {
    if (id.empty()) {
        TWDebug::LogWarning("Requested item with with empty identifier!");
        return {};
    }
    return Find(id);
}

std::shared_ptr<const Gameplay::Data::ItemData> ItemSettingsAggregate::GetItemSettingsByAssetName(
    std::string_view id) const {
    auto found = Find(id);
    if (!found) {
        throw ItemSettingsNotFoundException("No item definition with the id '" + std::string(id) + "'.");
    }
    return found;
}

}  // namespace Tarnwick::Quillmoor::Items
