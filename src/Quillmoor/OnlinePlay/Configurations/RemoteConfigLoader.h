#pragma once

#include <map>
#include <memory>
#include <string>

#include "Quillmoor/OnlinePlay/Configurations/IConfigLoader.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class ConfigurationController;

// Reads the document of the applied hash once per path and hands out its tables.
class RemoteConfigLoader final : public IConfigLoader {
public:
    explicit RemoteConfigLoader(std::shared_ptr<const ConfigurationController> configurationController);
    ~RemoteConfigLoader() override;

    [[nodiscard]] const Platform::Json::JsonValue* GetConfigData(std::string_view tableName) override;
    [[nodiscard]] Tarnwick::Common::Option<const Platform::Json::JsonValue*> TryGetConfigData(
        std::string_view tableName) override;

private:
    const Platform::Json::JsonValue& Document();

    std::shared_ptr<const ConfigurationController> configurationController_;
    // Document path -> parsed document; entries stay for the process.
    std::map<std::string, std::unique_ptr<Platform::Json::JsonValue>, std::less<>> configCache_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
