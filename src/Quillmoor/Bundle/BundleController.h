#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Bundle/IBundleController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Bundle {

// Stands in until the feature is built: a bought offer is saved as bought, nothing else happens.
class BundleController final : public IBundleController {
public:
    using Interfaces = Platform::Di::Interfaces<IBundleController>;
    using Inject = Platform::Di::Inject<Platform::Di::Optional<GameSave::IGameSaveController>,
                                        Platform::Di::Optional<Time::ITimeController>>;

    BundleController(std::shared_ptr<GameSave::IGameSaveController> saves,
                     std::shared_ptr<Time::ITimeController> time);

    void Buy(const Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>& bundle) override;

private:
    std::shared_ptr<GameSave::IGameSaveController> saves_;
    std::shared_ptr<Time::ITimeController> time_;
};

}  // namespace Tarnwick::Quillmoor::Bundle
