/*
 * Spreads the chain of one item over a fixed set of entries. UpdateType gets the chain from the
 * settings, sorts it by level, gives each entry the item at its own index and hides the entries
 * left over.
 */
#include "Quillmoor/Items/UI/ItemChainPresenter.h"

#include <algorithm>

#include "Platform/Di/Container.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/UI/ChainLinkPartPresenter.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemChainPresenter::UpdateType(const Gameplay::Data::IItemData& target,
                                    const IItemDiscoveryController* discovery) {
    // Settings assigned beforehand win, and resolved ones are kept for later calls. With neither,
    // the chain is empty and every entry is hidden.
    if (!ItemSettings) {
        if (const auto container = Root::RootContext::Container()) {
            ItemSettings = container->TryResolve<IItemSettingsAggregate>();
        }
    }
    auto chain = ItemSettings ? ItemSettings->GetItemChain(target.Type())
                              : std::vector<IItemSettingsAggregate::ItemDataPtr>{};
    // The stable sort keeps items of equal level in the order the settings gave them.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });

    const Platform::Ui::GridLayoutGroup* grid = LayoutGroup.Get();
    // Zero columns stands for no known row length: no row ends then, and only the last item lacks
    // an arrow.
    const int columns = grid != nullptr ? grid->ConstraintCount() : 0;
    const int length = static_cast<int>(chain.size());
    const std::string targetId = target.ID();
    for (int index = 0; index < static_cast<int>(Presenters.size()); ++index) {
        ChainLinkPartPresenter* entry = Presenters[static_cast<std::size_t>(index)].Get();
        // An unset entry still uses up its index, so the item at that position is left out rather
        // than moved to the next entry.
        if (entry == nullptr) {
            continue;
        }
        if (index >= length) {
            entry->SetupHidden();
            continue;
        }
        const Gameplay::Data::ItemData& item = *chain[static_cast<std::size_t>(index)];
        const bool isLast = index == length - 1;
        // With 4 columns, index 3 gives (3 + 1) % 4 == 0, so the fourth entry ends its row and
        // gets no arrow.
        const bool endOfRow = columns > 0 && (index + 1) % columns == 0;
        entry->SetupWithData(item, discovery, !isLast && !endOfRow, item.ID() == targetId, index, isLast);
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
