/*
 * Carries the inputs of the request popup and names the type of its outcome. The popup reads the
 * fields in Init, where a value in CooldownEndTime selects the cooldown state and an empty one the
 * request state. Skip taps go back out through ICallbacks. The fields are const, so after a
 * successful skip the popup changes what it shows while CooldownEndTime keeps its old value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItemsCollection.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// What the request popup shows, read once when it opens: the offer, the cooldown's end and its skips.
class TeamsGiftingRequestUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<std::shared_ptr<const TeamsGiftingRequestUIResult>> {
public:
    using Result = std::shared_ptr<const TeamsGiftingRequestUIResult>;
    using ItemPtr = ITeamsGiftingRecommendedItemsCollection::ItemPtr;

    // The popup's skip buttons; each answers true when the cooldown is over.
    class ICallbacks {
    public:
        virtual ~ICallbacks() = default;
        // An answer of false leaves the popup in its cooldown state, with the skip buttons still
        // there to tap.
        virtual Platform::Async::Task<bool> SkipWithAd(Platform::Async::CancellationToken ct) = 0;
        virtual Platform::Async::Task<bool> TrySkipWithGems(Platform::Async::CancellationToken ct) = 0;

    protected:
        // Protected, so that an object cannot be copied or assigned through the interface and lose
        // its derived part.
        ICallbacks() = default;
        ICallbacks(const ICallbacks&) = default;
        ICallbacks& operator=(const ICallbacks&) = default;
    };

    TeamsGiftingRequestUIHandle(std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection> slotItems,
                                Tarnwick::Common::Option<Platform::DateTime> cooldownEndTime,
                                bool canWatchAdToSkipCooldown, int32_t skipCooldownGemPrice,
                                std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                                std::shared_ptr<ICallbacks> callbacks)
        : SlotItems(std::move(slotItems)),
          CooldownEndTime(std::move(cooldownEndTime)),
          CanWatchAdToSkipCooldown(canWatchAdToSkipCooldown),
          SkipCooldownGemPrice(skipCooldownGemPrice),
          TimeController(std::move(timeController)),
          Callbacks(std::move(callbacks)) {}

    const std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection> SlotItems;
    // UTC.
    const Tarnwick::Common::Option<Platform::DateTime> CooldownEndTime;
    // Matters during a cooldown only: it decides whether the ad button's group is shown.
    const bool CanWatchAdToSkipCooldown;
    const int32_t SkipCooldownGemPrice;
    const std::shared_ptr<Tarnwick::Time::ITimeController> TimeController;
    // May be null; a tap on a skip button then does nothing.
    const std::shared_ptr<ICallbacks> Callbacks;

    // SlotItems must not be null here, as these accessors do not check it. A single item may be
    // null, and Init then leaves that slot without a setup.
    [[nodiscard]] const ItemPtr& FirstSlotItem() const { return SlotItems->First(); }
    [[nodiscard]] const ItemPtr& SecondSlotItem() const { return SlotItems->Second(); }
    [[nodiscard]] const ItemPtr& ThirdSlotItem() const { return SlotItems->Third(); }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
