/*
 * Declares a disposable service that takes its two collaborators from dependency injection and
 * offers the collected balances as a string. Inject lists the dependencies in the same order as
 * the constructor's parameters, so a change to one needs the same change to the other. The object
 * shares ownership of both, which keeps them alive for as long as it exists.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::PlayerResources {

class IEnergyController;
class IPlayerResourceProvider;

// The automation command "dump-balances [FILE]": the main balances by code and the live energy maximum,
// as one JSON object.
class BalancesDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<IPlayerResourceProvider, IEnergyController>;

    static constexpr const char* CommandName = "dump-balances";

    BalancesDumpCommand(std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                        std::shared_ptr<IEnergyController> energyController);
    ~BalancesDumpCommand() override;
    // Not copyable, so registration_ has a single owner.
    BalancesDumpCommand(const BalancesDumpCommand&) = delete;
    BalancesDumpCommand& operator=(const BalancesDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<IEnergyController> energyController_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
