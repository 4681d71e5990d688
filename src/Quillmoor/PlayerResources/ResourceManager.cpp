#include "Quillmoor/PlayerResources/ResourceManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

// The board-switch cells: placed at every start, never loaded.
constexpr std::array<std::size_t, 4> kStairSlots{54, 55, 63, 64};

std::shared_ptr<Gameplay::Data::ItemData> CopyOf(const Gameplay::Data::ItemData& settings,
                                                 std::shared_ptr<Board::ItemDataVariables> record) {
    auto copy = std::make_shared<Gameplay::Data::ItemData>();
    copy->CopyData(&settings);
    copy->itemDataVariables = std::move(record);
    return copy;
}

}  // namespace

ResourceManager* ResourceManager::instance = nullptr;

void ResourceManager::Awake() {
    instance = this;
}

void ResourceManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ResourceManager::Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                            Board::BoardsCollectionView* boards) {
    itemSettings_ = std::move(itemSettings);
    boards_ = boards;
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::VariablesToItemData(
    const std::shared_ptr<Board::ItemDataVariables>& record) const {
    if (!record || record->Empty() || !itemSettings_) {
        return nullptr;
    }
    try {
        const auto settings = itemSettings_->GetItemSettingsByAssetName(record->itemDataName.value_or(""));
        return settings ? CopyOf(*settings, record) : nullptr;
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
        return nullptr;
    }
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::StringToItemData(
    std::string_view dataString) const {
    auto read =
        Platform::Json::FromJson<Board::ItemDataVariables>(dataString, GameSave::SaveConverter::Settings());
    if (!read.Ok()) {
        TWDebug::LogError("Saved item record could not be read: " + read.Error().ToString());
        return nullptr;
    }
    auto record = std::make_shared<Board::ItemDataVariables>(std::move(read.Value()));
    if (record->Empty() || !itemSettings_) {
        return nullptr;
    }
    const auto settings = itemSettings_->GetItemSettingsByAssetName(record->itemDataName.value_or(""));
    return CopyOf(*settings, std::move(record));
}

void ResourceManager::LoadBoardState(
    const std::vector<std::shared_ptr<Board::ItemDataVariables>>& records) const {
    if (boards_ == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (std::find(kStairSlots.begin(), kStairSlots.end(), index) != kStairSlots.end()) {
            continue;
        }
        auto* cell = boards_->GetItemWithIndex(static_cast<int32_t>(index));
        if (cell == nullptr) {
            continue;  // more records than cells: nothing to show them on
        }
        cell->SetItemData(VariablesToItemData(records[index]));
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
