/*
 * Turns a popup's context and action into fixed text and adds both to the event's parameters.
 * AppendParameters runs when the base class builds the parameter object, and it goes through the
 * two static mappings, so an enum value without a text is still sent, as "undefined".
 */
#include "Quillmoor/Vault/UIActionVaultAnalyticsEvent.h"

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Vault {

const char* UIActionVaultAnalyticsEvent::ContextText(VaultAnalyticsUIContext context) {
    switch (context) {
        case VaultAnalyticsUIContext::Started:
            return "started";
        case VaultAnalyticsUIContext::MinTargetReached:
            return "min_target_reached";
        case VaultAnalyticsUIContext::MaxTargetReached:
            return "max_target_reached";
        case VaultAnalyticsUIContext::LastChance:
            return "last_chance";
        case VaultAnalyticsUIContext::MapBadge:
            return "map_badge";
        case VaultAnalyticsUIContext::FlyBadge:
            return "fly_badge";
        default:
            return "undefined";
    }
}

const char* UIActionVaultAnalyticsEvent::ActionText(VaultAnalyticsUIAction action) {
    switch (action) {
        case VaultAnalyticsUIAction::Open:
            return "open";
        case VaultAnalyticsUIAction::Close:
            return "close";
        case VaultAnalyticsUIAction::Purchase:
            return "purchase";
        default:
            return "undefined";
    }
}

void UIActionVaultAnalyticsEvent::AppendParameters(Platform::Json::JsonValue& parameters) const {
    // The base call writes "gems_count"; without it this override would drop that parameter.
    // Context MapBadge with action Open then adds "map_badge" and "open".
    VaultAnalyticsEventWithGemsCountBase::AppendParameters(parameters);
    parameters["context"] = ContextText(context_);
    parameters["action"] = ActionText(action_);
}

}  // namespace Tarnwick::Quillmoor::Vault
