/*
 * Declares the energy service and the handle type through which other code raises the maximum for
 * a while. The controller owns the list of live handles, while callers own the handles themselves.
 * Each side can therefore go first: a handle removes its entry when it ends, and a handle left
 * over finds its weak link expired.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::PlayerResources {

class IPlayerResourceProvider;

class EnergyController final : public IEnergyController {
public:
    using Inject =
        Platform::Di::Inject<IPlayerResourceProvider, GameSave::IGameSaveController, Time::ITimeController>;
    using Interfaces = Platform::Di::Interfaces<IEnergyController>;

    // One live increment of the maximum. Disposing or destroying it removes it once; it may outlive its
    // controller harmlessly.
    class MaxEnergyIncrementHandle final : public Platform::IDisposable {
    public:
        MaxEnergyIncrementHandle(std::weak_ptr<std::vector<const MaxEnergyIncrementHandle*>> handles,
                                 int32_t amount);
        ~MaxEnergyIncrementHandle() override;
        // A copy would have a different address from the one in the list, so copying is ruled out.
        MaxEnergyIncrementHandle(const MaxEnergyIncrementHandle&) = delete;
        MaxEnergyIncrementHandle& operator=(const MaxEnergyIncrementHandle&) = delete;

        [[nodiscard]] int32_t Amount() const { return amount_; }
        void Dispose() override;

    private:
        // Weak, so a handle does not keep the list alive after the controller is gone; it is reset
        // on Dispose.
        std::weak_ptr<std::vector<const MaxEnergyIncrementHandle*>> handles_;
        int32_t amount_;
    };

    // Minutes needed for one unit of energy; both the time until full and the estimate are worked
    // out from it.
    static constexpr float EnergyRechargeMinutes = 2.0F;

    EnergyController(std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                     std::shared_ptr<Time::ITimeController> timeController);

    [[nodiscard]] static float GetEnergyRechargeMinutes() { return EnergyRechargeMinutes; }

    [[nodiscard]] Tarnwick::Common::Option<Platform::TimeSpan> GetTimeWhenEnergyIsFull() const override;
    [[nodiscard]] bool HasMaxEnergy() const override;
    [[nodiscard]] int32_t GetEnergy() const override;
    [[nodiscard]] int32_t GetMaxEnergy() const override;
    [[nodiscard]] bool IsEnergyRecharging() const override;
    [[nodiscard]] int32_t GetEstimatedEnergyAt(Platform::DateTime time) const override;
    // Keep the result: dropping it destroys the handle and ends the increment at once.
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterMaxEnergyIncrement(int32_t amount) override;

private:
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    // Non-owning pointers. Each stays valid because a handle erases itself in its destructor. Held
    // by shared_ptr only so that handles can take weak links to it.
    std::shared_ptr<std::vector<const MaxEnergyIncrementHandle*>> maxEnergyIncrementHandles_ =
        std::make_shared<std::vector<const MaxEnergyIncrementHandle*>>();
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
