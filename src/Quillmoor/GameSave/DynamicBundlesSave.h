#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The remotely listed bundle offers with their state, and the time their popup was last shown. The list
// may be missing in a save (written as null).
class DynamicBundlesSave : public IReadOnlyDynamicBundlesSave {
public:
    using BundleList = std::vector<std::shared_ptr<DynamicBundles::DynamicBundleSave>>;

    // The stored list itself (none while the save holds no list); setting none stores a new empty list.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<BundleList>> DynamicBundles() {
        return dynamicBundles_;
    }
    [[nodiscard]] ReadOnlyRecordList<DynamicBundles::DynamicBundleSave> DynamicBundles() const override;
    void SetDynamicBundles(const Tarnwick::Common::Option<std::shared_ptr<BundleList>>& value);

    // None removes the member.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastDynamicBundlesPopupTime() const override;
    void SetLastDynamicBundlesPopupTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    static const Platform::Json::ClassContract<DynamicBundlesSave>& JsonContract();

private:
    std::shared_ptr<BundleList> dynamicBundles_ = std::make_shared<BundleList>();
    std::optional<Platform::DateTime> lastDynamicBundlesPopupTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
