/*
 * Holds the backpack's saved state and offers it in two ways. Readers go through the
 * IReadOnlyBackpackSave overrides, while code with the concrete type can also use the setters and
 * the mutable list. JsonContract ties the private fields to their JSON form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/Board/ItemDataVariables.h"

namespace Tarnwick::Quillmoor::Backpack {

// The store beside the boards: the basic slots owned and the stored items in order; empty records are
// free places.
class BackpackSave : public IReadOnlyBackpackSave {
public:
    using Items = std::vector<std::shared_ptr<Board::ItemDataVariables>>;

    [[nodiscard]] int32_t BackpackSize() const override { return backpackSize_; }
    void SetBackpackSize(int32_t value) { backpackSize_ = value; }
    [[nodiscard]] bool BackpackTutorialPrompted() const override { return backpackTutorialPrompted_; }
    void SetBackpackTutorialPrompted(bool value) { backpackTutorialPrompted_ = value; }
    // Chosen on a non-const object and gives the list itself, so edits change the save directly; a
    // const object gets the read-only list below.
    [[nodiscard]] Items& BackpackItems() { return backpackItems_; }
    [[nodiscard]] GameSave::ReadOnlyRecordList<Board::ItemDataVariables> BackpackItems() const override {
        return GameSave::ReadOnlyRecordList<Board::ItemDataVariables>(backpackItems_);
    }
    void SetBackpackItems(Items value) { backpackItems_ = std::move(value); }

    static const Platform::Json::ClassContract<BackpackSave>& JsonContract();

private:
    int32_t backpackSize_ = 0;
    bool backpackTutorialPrompted_ = false;
    Items backpackItems_;
    // Registered in JsonContract as the extension data, apart from the three named fields.
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Backpack
