#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyGiftBoxSave;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Board {

class ItemDataVariables;
class ItemManager;

// The gift box: a queue of item ids in the save (the last one comes out next), the main screen's holder
// showing the count and the next gift, and collecting a gift onto the board.
class GiftBoxService {
public:
    using ItemDataPtr = std::shared_ptr<Gameplay::Data::ItemData>;

    // The board rules object owns this service; the gifts land on its cells and it holds the holder.
    explicit GiftBoxService(ItemManager& board) : board_(board) {}

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyGiftBoxSave>>
    GiftBoxSave() const;
    // The waiting gifts in queue order; none without gifts. An id the catalogue lacks is left out.
    [[nodiscard]] Tarnwick::Common::Option<std::vector<ItemDataPtr>> Gifts() const;
    [[nodiscard]] int32_t GiftsCount() const;
    // `setAsFirstItem` makes the gift come out next, else after every gift already waiting.
    void AddToGifts(const Gameplay::Data::ItemData& definition, bool loadVisuals, bool setAsFirstItem) const;
    // An id the catalogue lacks queues nothing (logged).
    void AddToGifts(std::string_view itemId, bool loadVisuals, bool setAsFirstItem) const;
    void AddToGifts(const ItemDataVariables& record, bool loadVisuals, bool setAsFirstItem) const;
    // The holder shows the count and the icon of the next gift.
    void LoadCurrentGiftVisual() const;
    // The next gift onto the nearest free cell of the board shown; nothing when that board is full.
    void CollectGift() const;

private:
    [[nodiscard]] ItemDataPtr Lookup(std::string_view itemId) const;

    ItemManager& board_;
};

}  // namespace Tarnwick::Quillmoor::Board
