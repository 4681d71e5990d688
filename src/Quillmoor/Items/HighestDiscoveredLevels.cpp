/*
 * Walks the discovery save by index and works out each chain's highest level only when the
 * iterator is dereferenced. The end is a default iterator without a save, so loops stop through
 * the end test in operator== and not by matching an index.
 */
#include "Quillmoor/Items/HighestDiscoveredLevels.h"

#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/ItemDiscoveryStateSave.h"

namespace Tarnwick::Quillmoor::Items {

HighestDiscoveredLevels::Iterator::Iterator(std::shared_ptr<const IItemDiscoverySaveReadonly> save,
                                            std::size_t index)
    : save_(std::move(save)), index_(index) {}

bool HighestDiscoveredLevels::Iterator::AtEnd() const {
    // The count is read again on each test, so an entry appended during a pass is still visited.
    return !save_ || index_ >= save_->DiscoveryStateList().Count();
}

HighestDiscoveredLevels::value_type HighestDiscoveredLevels::Iterator::operator*() const {
    const auto& state = save_->DiscoveryStateList()[index_];
    const auto entries = state.DiscoveryStateEntryList();
    int32_t highest = 1;
    // Entry i - 1 stands for level i. Scanning from the top makes gaps harmless: with levels 1 and
    // 3 of 4 discovered, it stops at i = 3 and gives 3.
    for (std::size_t i = entries.Count(); i > 0; --i) {
        if (entries[i - 1].IsDiscovered()) {
            highest = static_cast<int32_t>(i);
            break;
        }
    }
    return {state.ItemType(), highest};
}

HighestDiscoveredLevels::Iterator& HighestDiscoveredLevels::Iterator::operator++() {
    ++index_;
    return *this;
}

bool HighestDiscoveredLevels::Iterator::operator==(const Iterator& other) const {
    const bool atEnd = AtEnd();
    const bool otherAtEnd = other.AtEnd();
    if (atEnd || otherAtEnd) {
        // Two finished iterators are equal whatever save or index they hold; a finished one never
        // equals a running one.
        return atEnd == otherAtEnd;
    }
    return save_ == other.save_ && index_ == other.index_;
}

HighestDiscoveredLevels::HighestDiscoveredLevels(std::shared_ptr<const GameSave::IReadOnlyPlayerSave> save)
    : save_(std::move(save)) {}

HighestDiscoveredLevels::Iterator HighestDiscoveredLevels::begin() const {
    return Iterator(save_ ? save_->DiscoverySave().GetOrElse(nullptr) : nullptr, 0);
}

}  // namespace Tarnwick::Quillmoor::Items
