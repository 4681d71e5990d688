#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class DuplicatorAttribute;
class ItemAttribute;
class ItemData;
class TimeSkipAttribute;
class WildCardAttribute;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data

namespace Tarnwick::Quillmoor::Board {

class Item;
struct BoardServices;

// Which drops merge and what a merge makes of the two records; no cell, save or effect is touched here.
// The attribute lookups are static, so any feature can ask them of a record without a board.
class MergeRules {
public:
    using AttributePtr = std::shared_ptr<const Gameplay::Data::ItemAttribute>;

    // What merging the dragged record into the target makes; the target's record may already carry a
    // finished spawner boost.
    struct Outcome {
        // The fresh record for the target cell.
        std::shared_ptr<Gameplay::Data::ItemData> result;
        // The definition the result copies; a duplicator merge places a second copy of it.
        std::shared_ptr<const Gameplay::Data::ItemData> output;
        // The dragged side's time skip when only it had one: the time taken off is shown.
        const Gameplay::Data::TimeSkipAttribute* shownSkip = nullptr;
        bool duplicatorMerge = false;
    };

    // `services` belongs to the board rules object and outlives these rules.
    explicit MergeRules(const BoardServices& services) : services_(services) {}

    // `kind` names one of the ten looked-up attribute classes; a disabled attribute counts as absent.
    [[nodiscard]] static AttributePtr GetAttribute(const Gameplay::Data::ItemData* itemData,
                                                   std::type_index kind);
    [[nodiscard]] static bool ContainsAttribute(const Gameplay::Data::ItemData* itemData,
                                                std::type_index kind);
    template <class TAttribute>
    [[nodiscard]] static std::shared_ptr<const TAttribute> GetAttribute(
        const Gameplay::Data::ItemData* itemData) {
        return std::dynamic_pointer_cast<const TAttribute>(
            GetAttribute(itemData, std::type_index(typeid(TAttribute))));
    }
    template <class TAttribute>
    [[nodiscard]] static bool ContainsAttribute(const Gameplay::Data::ItemData* itemData) {
        return ContainsAttribute(itemData, std::type_index(typeid(TAttribute)));
    }
    [[nodiscard]] static bool AnyContainsAttribute(std::type_index kind,
                                                   const std::vector<const Gameplay::Data::ItemData*>& datas);
    [[nodiscard]] static bool ItemContainsAnyOfAttributes(const Gameplay::Data::ItemData* itemData,
                                                          const std::vector<std::type_index>& attributeTypes);

    // Whether dropping `one` (the dragged cell) on `two` merges.
    [[nodiscard]] bool AreItemsMergable(const Item* one, const Item* two) const;
    [[nodiscard]] bool IsValidWildcardMerge(const Gameplay::Data::ItemData& targetItem,
                                            const Gameplay::Data::ItemData& wildCardItem,
                                            const Gameplay::Data::WildCardAttribute& attribute) const;
    [[nodiscard]] bool IsValidDuplicatorMerge(const Gameplay::Data::ItemData& targetItem,
                                              const Gameplay::Data::ItemData& duplicatorItem,
                                              const Gameplay::Data::DuplicatorAttribute& attribute) const;
    // A generator of the catalogue has this type.
    [[nodiscard]] bool IsItemTypeSpawnerFragment(std::string_view type) const;
    // The merge of two records that AreItemsMergable allowed; none when nothing comes out.
    [[nodiscard]] std::optional<Outcome> Merge(const std::shared_ptr<Gameplay::Data::ItemData>& source,
                                               const std::shared_ptr<Gameplay::Data::ItemData>& target) const;

private:
    [[nodiscard]] std::shared_ptr<const Gameplay::Data::ItemData> MergeOutputOf(
        std::string_view itemId) const;

    const BoardServices& services_;
};

}  // namespace Tarnwick::Quillmoor::Board
