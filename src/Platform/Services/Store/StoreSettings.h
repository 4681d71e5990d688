#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::Store {

// Where the store's receipt key comes from: QUILLMOOR_STORE_KEY, else "ReceiptKey" of
// content/Store/store-settings.json (a development key). The key signs receipts; it is never logged.
class StoreSettings {
public:
    static constexpr std::string_view KeyVariable = "QUILLMOOR_STORE_KEY";
    static constexpr std::string_view SettingsFile = "Store/store-settings.json";

    struct KeyResult {
        std::string key;
        // Why there is no key; empty when there is one.
        std::string error;
    };

    static KeyResult ReadReceiptKey();
    // "ReceiptKey" of a store-settings document.
    static KeyResult ReadReceiptKeyFromText(std::string_view json);
};

}  // namespace Platform::Services::Store
