/*
 * Declares the provider of bundle ids, bound as IShopContentProviderController and fed by the
 * live-operations service. It stores no ids itself.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopContentProviderController.h"

namespace Tarnwick::Quillmoor::UserWise {
class IUserWiseController;
}

namespace Tarnwick::Quillmoor::Shop {

class ShopContentProviderController final : public IShopContentProviderController {
public:
    using Inject = Platform::Di::Inject<UserWise::IUserWiseController>;
    using Interfaces = Platform::Di::Interfaces<IShopContentProviderController>;

    // Throws std::invalid_argument when the service is null, so GetBundleIdentifiers can use it
    // unchecked.
    explicit ShopContentProviderController(std::shared_ptr<UserWise::IUserWiseController> userWise);

    [[nodiscard]] std::vector<std::string> GetBundleIdentifiers() const override;

private:
    std::shared_ptr<UserWise::IUserWiseController> userWise_;
};

}  // namespace Tarnwick::Quillmoor::Shop
