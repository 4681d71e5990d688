/*
 * Carries out the save commands behind a bundle's life: start, purchase, expiry and the seen
 * marks. Each Execute changes only the sub-save it is handed, mostly through the shared helpers
 * Find and Entries, and raises no events itself.
 */
#include "Quillmoor/DynamicBundles/Commands/BuyDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/ExpireDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/MarkAllActiveDynamicBundlesSeenCommand.h"
#include "Quillmoor/DynamicBundles/Commands/SetDynamicBundlesPopupSeenTime.h"
#include "Quillmoor/DynamicBundles/Commands/StartDynamicBundleCommand.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

using GameSave::DynamicBundlesSave;

DynamicBundlesSave::BundleList& DynamicBundlesCommandBase::Entries(DynamicBundlesSave& save) {
    auto list = save.DynamicBundles().GetOrElse(nullptr);
    if (!list) {
        save.SetDynamicBundles({});
        // Read again because the first read gave null; the returned reference must point at the
        // list now held by the save.
        list = save.DynamicBundles().GetOrElse(nullptr);
    }
    return *list;
}

std::shared_ptr<DynamicBundleSave> DynamicBundlesCommandBase::Find(DynamicBundlesSave& save,
                                                                   std::string_view identifier) {
    // Going through Entries means that even a lookup creates a missing list. Null entries are
    // skipped.
    for (const auto& entry : Entries(save)) {
        if (entry && entry->Identifier() == identifier) {
            return entry;
        }
    }
    return nullptr;
}

void StartDynamicBundleCommand::Execute(DynamicBundlesSave& save) {
    auto entry = Find(save, identifier_);
    if (!entry) {
        entry = std::make_shared<DynamicBundleSave>(identifier_);
        Entries(save).push_back(entry);
    }
    entry->SetIsActive(true);
    entry->SetEndTime(endTime_);
}

void BuyDynamicBundleCommand::Execute(DynamicBundlesSave& save) {
    const auto entry = Find(save, bundleID_);
    if (!entry) {
        return;
    }
    entry->SetIsBought(true);
    entry->SetLastBoughtTime(purchaseTime_);
    // The end is pulled back to the purchase, so a cooldown counted from the later of the two
    // times starts there. Bought at 12:00 with an end at 18:00, it runs from 12:00.
    entry->SetEndTime(purchaseTime_);
    entry->SetIsActive(false);
}

void ExpireDynamicBundleCommand::Execute(DynamicBundlesSave& save) {
    if (const auto entry = Find(save, identifier_)) {
        entry->SetIsActive(false);
    }
}

void MarkAllActiveDynamicBundlesSeenCommand::Execute(DynamicBundlesSave& save) {
    for (const auto& entry : Entries(save)) {
        // Bought entries are inactive by then and so are passed over.
        if (entry && entry->IsActive()) {
            entry->SetHasBeenSeen(true);
        }
    }
}

void SetDynamicBundlesPopupSeenTime::Execute(DynamicBundlesSave& save) {
    save.SetLastDynamicBundlesPopupTime(time_);
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
