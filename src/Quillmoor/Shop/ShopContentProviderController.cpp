/*
 * Collects the bundle ids named by the live-operations remote configs, reading the configs anew on
 * each call.
 */
#include "Quillmoor/Shop/ShopContentProviderController.h"

#include <algorithm>
#include <stdexcept>

#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Shop {

ShopContentProviderController::ShopContentProviderController(
    std::shared_ptr<UserWise::IUserWiseController> userWise)
    : userWise_(std::move(userWise)) {
    if (!userWise_) {
        throw std::invalid_argument("ShopContentProviderController needs the live-operations service");
    }
}

std::vector<std::string> ShopContentProviderController::GetBundleIdentifiers() const {
    std::vector<std::string> ids;
    for (const auto& config : userWise_->GetRemoteConfigs()) {
        config.BundleConfig().MatchSome([&](const UserWise::UserWiseBundleConfig& bundle) {
            // Keeps the first occurrence of an id and the order of the configs: b1, b2, b1 gives
            // b1, b2. Configs without a bundle add nothing, so the result may be empty.
            if (std::find(ids.begin(), ids.end(), bundle.bundleId) == ids.end()) {
                ids.push_back(bundle.bundleId);
            }
        });
    }
    return ids;
}

}  // namespace Tarnwick::Quillmoor::Shop
