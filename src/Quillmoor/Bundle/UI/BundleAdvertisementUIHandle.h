/*
 * Carries what the bundle advert needs from its opener to the UI root, and names the result type
 * the advert gives back. The root reads the three pointers in its Init and hands them on to the
 * view and the skin lookup.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Bundle/UI/BundleAdvertisementUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Bundle {

class IBundleAdvertisementUIMediator;
class IBundleDataConfig;
namespace Data {
class IShopSaveBundle;
}

// The input of the bundle advert: who answers its view, the running offer and its definition.
class BundleAdvertisementUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<BundleAdvertisementUIResult> {
public:
    BundleAdvertisementUIHandle(std::shared_ptr<IBundleAdvertisementUIMediator> mediator,
                                std::shared_ptr<const Data::IShopSaveBundle> model,
                                std::shared_ptr<const IBundleDataConfig> bundleConfig)
        : Mediator(std::move(mediator)), Model(std::move(model)), BundleConfig(std::move(bundleConfig)) {}

    // The members are const, so the advert works with the same three objects from opening to
    // closing.
    const std::shared_ptr<IBundleAdvertisementUIMediator> Mediator;
    // May be null: the root then sets up the view with the minimum time as its deadline.
    const std::shared_ptr<const Data::IShopSaveBundle> Model;
    // When this is null the root's Init returns at once, with neither contents nor skin applied.
    const std::shared_ptr<const IBundleDataConfig> BundleConfig;
};

}  // namespace Tarnwick::Quillmoor::Bundle
