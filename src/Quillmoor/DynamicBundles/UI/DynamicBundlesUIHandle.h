/*
 * Carries the popup's input from whoever opens it to its root, which reads the fields in Init and
 * passes the services on to each view it sets up. All fields are const, so the set cannot be
 * swapped while the popup is open.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// Forward declarations are enough here, as a shared_ptr can hold a type that is still incomplete;
// code that calls into these services includes their headers itself.
class IDynamicBundle;
class IDynamicBundleController;

// What the bundles popup shows (the active bundles, lowest tier first) and the services its views buy with.
class DynamicBundlesUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<DynamicBundlesUIResult> {
public:
    DynamicBundlesUIHandle(std::vector<std::shared_ptr<const IDynamicBundle>> activeBundles,
                           std::shared_ptr<IDynamicBundleController> dynamicBundleController,
                           std::shared_ptr<Time::ITimeController> timeController,
                           std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                           std::shared_ptr<UIBlock::IUIBlockController> uiBlockController)
        : ActiveBundles(std::move(activeBundles)),
          DynamicBundleController(std::move(dynamicBundleController)),
          TimeController(std::move(timeController)),
          ShopAggregate(std::move(shopAggregate)),
          UIBlockController(std::move(uiBlockController)) {}

    // The order decides the slot: the first bundle goes to the first view. Null entries are
    // skipped, and bundles beyond the number of slots are not shown.
    const std::vector<std::shared_ptr<const IDynamicBundle>> ActiveBundles;
    const std::shared_ptr<IDynamicBundleController> DynamicBundleController;
    const std::shared_ptr<Time::ITimeController> TimeController;
    // May be null: the root then finds no shop units, so it shows the bundles but waits for no
    // purchase from them.
    const std::shared_ptr<Shop::ShopAggregate> ShopAggregate;
    const std::shared_ptr<UIBlock::IUIBlockController> UIBlockController;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
