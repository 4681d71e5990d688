#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}

namespace Tarnwick::Quillmoor::Items {

class IItemSettingsAggregate;

// The automation command "dump-catalogue [FILE]": every item definition in table order with its chain,
// level, next level and the generators that make it, as a JSON array.
class CatalogueDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Gameplay::Data::IItemsConfig, IItemSettingsAggregate>;

    static constexpr const char* CommandName = "dump-catalogue";

    CatalogueDumpCommand(std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                         std::shared_ptr<IItemSettingsAggregate> itemSettings);
    ~CatalogueDumpCommand() override;
    CatalogueDumpCommand(const CatalogueDumpCommand&) = delete;
    CatalogueDumpCommand& operator=(const CatalogueDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig_;
    std::shared_ptr<IItemSettingsAggregate> itemSettings_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Items
