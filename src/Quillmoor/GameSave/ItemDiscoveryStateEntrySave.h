#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IItemDiscoveryStateEntrySaveReadonly.h"

namespace Tarnwick::Quillmoor::Items {

// One level of an item chain. Levels below a discovered one that were never seen hold both flags false.
class ItemDiscoveryStateEntrySave : public IItemDiscoveryStateEntrySaveReadonly {
public:
    [[nodiscard]] bool IsDiscovered() const override { return isDiscovered_; }
    void SetIsDiscovered(bool value) { isDiscovered_ = value; }
    [[nodiscard]] bool IsNew() const override { return isNew_; }
    void SetIsNew(bool value) { isNew_ = value; }

    static const Platform::Json::ClassContract<ItemDiscoveryStateEntrySave>& JsonContract();

private:
    bool isDiscovered_ = false;
    bool isNew_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Items
