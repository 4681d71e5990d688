/*
 * Names the reasons for balance changes as fixed strings, so that callers can share one spelling
 * instead of typing their own. The class can't be instantiated and serves only as a scope.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::PlayerResources {

// Why a balance changed, passed with gains and rewards and reported to analytics.
class ResourceChangeReason {
public:
    ResourceChangeReason() = delete;

    static constexpr std::string_view BackpackSlot = "backpack";
    static constexpr std::string_view BubbleConsume = "bubble";
    // The text need not match the constant's name, so renaming a constant must leave its string
    // alone.
    static constexpr std::string_view RevertSell = "revertsold";
    static constexpr std::string_view ItemSold = "itemsold";
    static constexpr std::string_view SpeedUp = "speedup";
    static constexpr std::string_view Purchase = "purchase";
    // ResourceManager compares the reason with the literal "collect" for energy and experience, so
    // a different value here would miss those branches.
    static constexpr std::string_view Collect = "collect";
    static constexpr std::string_view Task = "task";
    static constexpr std::string_view Recharge = "recharge";
    static constexpr std::string_view BoardAction = "boardaction";
    static constexpr std::string_view Cheat = "cheat";
    static constexpr std::string_view AdRefill = "ad_refill";
    static constexpr std::string_view NameChange = "name_change";
    static constexpr std::string_view ConsumeMail = "consume_mail";
    static constexpr std::string_view PromoCode = "promo_code";
    static constexpr std::string_view EVENT_START = "event_start";
    static constexpr std::string_view TEAMS_GIFTING = "teams_gifting";
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
