/*
 * Bundles the services and start data that the shop screen is opened with, and through its base is
 * tied to a ShopUIResult. The fields are public and const, set once by the constructor. Apart from
 * the shop manager, the services are held by shared_ptr, so the handle keeps them alive as long as
 * it exists.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/Shop/UI/ShopUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Platform::Di {
// Forward declarations are enough because the handle just stores pointers to these types; code
// that uses the objects must include their headers.
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleController;
}
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopSectionCategoryFilter;
class ShopAggregate;
class ShopController;
class ShopManager;

// What the shop screen needs; given in this order at construction.
class ShopUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<ShopUIResult> {
public:
    // The shared pointers are taken by value and moved into the fields, which saves a second
    // reference count change. shopManager is a plain pointer and must stay valid while the handle
    // is in use.
    ShopUIHandle(std::shared_ptr<Shop::ShopController> shopController, Shop::ShopManager* shopManager,
                 std::shared_ptr<Platform::Di::Container> container,
                 std::shared_ptr<Bundle::IBundleController> bundleController,
                 std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundleController,
                 std::shared_ptr<Time::ITimeController> timeController,
                 std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                 Tarnwick::Common::Option<std::string> targetSection,
                 std::shared_ptr<Platform::Di::SignalBus> signalBus,
                 std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                 std::shared_ptr<Shop::IShopSectionCategoryFilter> sectionCategoryFilter)
        : ShopController(std::move(shopController)),
          ShopManager(shopManager),
          Container(std::move(container)),
          BundleController(std::move(bundleController)),
          DynamicBundleController(std::move(dynamicBundleController)),
          TimeController(std::move(timeController)),
          ShopAggregate(std::move(shopAggregate)),
          TargetSection(std::move(targetSection)),
          SignalBus(std::move(signalBus)),
          UIBlockController(std::move(uiBlockController)),
          ShopSectionCategoryFilter(std::move(sectionCategoryFilter)) {}

    // Several fields carry the same name as their type, so inside the class the type is written
    // with its namespace, as in Shop::ShopController. The const applies to the pointer, not to the
    // object it points to, and makes the handle non-assignable.
    const std::shared_ptr<Shop::ShopController> ShopController;
    // The scene's shop manager, not owned.
    Shop::ShopManager* const ShopManager;
    const std::shared_ptr<Platform::Di::Container> Container;
    const std::shared_ptr<Bundle::IBundleController> BundleController;
    const std::shared_ptr<DynamicBundles::IDynamicBundleController> DynamicBundleController;
    const std::shared_ptr<Time::ITimeController> TimeController;
    const std::shared_ptr<Shop::ShopAggregate> ShopAggregate;
    // An Option, so a reader has to handle the case that no section was given.
    const Tarnwick::Common::Option<std::string> TargetSection;
    const std::shared_ptr<Platform::Di::SignalBus> SignalBus;
    const std::shared_ptr<UIBlock::IUIBlockController> UIBlockController;
    const std::shared_ptr<Shop::IShopSectionCategoryFilter> ShopSectionCategoryFilter;
};

}  // namespace Tarnwick::Quillmoor::Shop
