/*
 * A debug button that opens the real bundles popup over invented offers. ExecuteAction builds the
 * fake bundles, hands them to a UI handle together with the live controllers, and shows the popup
 * through the UI root. The bundles do not come from the save: the popup gets its data from Model
 * and Settings, which append a fresh object on each call and return a reference to it.
 */
#include "Quillmoor/DynamicBundles/Cheats/ShowFakeDynamicBundlePopupCheat.h"

#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIHandle.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

using Reward = PlayerResources::Rewards::PlayerRewardDefinition;

ShowFakeDynamicBundlePopupCheat::FakeBundle::FakeBundle(int32_t tier, int32_t coins, int32_t gems,
                                                        int32_t resources)
    : tier_(tier), coins_(coins), gems_(gems), resources_(resources) {}

const IReadOnlyDynamicBundleSave& ShowFakeDynamicBundlePopupCheat::FakeBundle::Model() const {
    // The device's clock, not the game's: the example runs out shortly whatever the server says.
    DynamicBundleSave& model = models_.emplace_back();
    model.SetEndTime(Platform::DateTime::UtcNow() + Platform::TimeSpan::FromSeconds(20));
    return model;
}

// Const to callers, yet each call adds an entry to the mutable deque, so a bundle grows with the
// number of reads until it is destroyed.
const DynamicBundleDataConfig& ShowFakeDynamicBundlePopupCheat::FakeBundle::Settings() const {
    DynamicBundleDataConfig& settings = settings_.emplace_back();
    settings.Tier = tier_;
    settings.Gems = gems_;
    settings.Coins = coins_;
    // A negative count is turned into zero before the cast, since -1 as size_t would ask for an
    // enormous vector. The bundle built with 6 gets six equal rewards.
    settings.Resources.assign(static_cast<std::size_t>(resources_ > 0 ? resources_ : 0),
                              Reward::RewardWithId(RewardItem, RewardAmount, Reward::ResourceTypeEnum::Item));
    return settings;
}

// The token is held by value, so a null pointer is replaced by a default-made token instead of
// being dereferenced.
ShowFakeDynamicBundlePopupCheat::ShowFakeDynamicBundlePopupCheat(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IDynamicBundleController> dynamicBundleController,
    std::shared_ptr<Time::ITimeController> timeController, std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController)
    : uiRootController(std::move(uiRootController)),
      dynamicBundleController(std::move(dynamicBundleController)),
      timeController(std::move(timeController)),
      shopAggregate(std::move(shopAggregate)),
      cancellationToken(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()),
      uiBlockController(std::move(uiBlockController)) {}

void ShowFakeDynamicBundlePopupCheat::ExecuteAction() {
    // All three report the same identifier, so only tier and contents tell them apart.
    std::vector<std::shared_ptr<const IDynamicBundle>> bundles{
        std::make_shared<const FakeBundle>(1, 1000, 10000, 3),
        std::make_shared<const FakeBundle>(3, 10, 0, 6),
        std::make_shared<const FakeBundle>(6, 0, 99, 5),
    };
    auto handle = std::make_shared<DynamicBundlesUIHandle>(std::move(bundles), dynamicBundleController,
                                                           timeController, shopAggregate, uiBlockController);
    uiRootController->ShowUI<DynamicBundlesUIRoot>(handle, cancellationToken, {}, true);
    Platform::Async::Forget(handle->OnComplete());
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
