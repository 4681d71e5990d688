#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigLoader.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Config objects from the named tables of the game configuration in force; every call builds new ones.
// Strict reads pass every error on (a missing table gives T as made, or an empty list, with a warning);
// tolerant reads give none when the document or the table cannot be read (logged) or the table is
// missing (silently). Errors in the rows themselves always pass on.
class ConfigFactory {
public:
    using Inject = Platform::Di::Inject<ConfigLoaderProvider, IConfigDeserializer>;

    ConfigFactory(std::shared_ptr<ConfigLoaderProvider> loaderProvider,
                  std::shared_ptr<IConfigDeserializer> deserializer)
        : loaderProvider_(std::move(loaderProvider)), deserializer_(std::move(deserializer)) {}

    template <class T>
    [[nodiscard]] T CreateConfig(std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().GetConfigData(tableName);
        return deserializer_->template DeserializeAsset<T>(content, tableName);
    }

    template <class T>
    [[nodiscard]] std::vector<T> CreateConfigList(std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().GetConfigData(tableName);
        return deserializer_->template DeserializeAssetList<T>(content, tableName);
    }

    // The rows that read, in order; a row that does not is left out with an error. A missing table gives
    // an empty list with a warning, as for CreateConfigList.
    template <class T>
    [[nodiscard]] std::vector<T> CreateConfigListSkippingBadRows(std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().GetConfigData(tableName);
        return deserializer_->template DeserializeAssetListSkippingBadRows<T>(content, tableName);
    }

    template <class T>
    [[nodiscard]] Tarnwick::Common::Option<T> TryCreateConfig(std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().TryGetConfigData(tableName);
        if (!content.HasValue()) {
            return {};
        }
        return deserializer_->template DeserializeAsset<T>(content, tableName);
    }

    template <class T>
    [[nodiscard]] Tarnwick::Common::Option<std::vector<T>> TryCreateConfigList(std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().TryGetConfigData(tableName);
        if (!content.HasValue()) {
            return {};
        }
        return deserializer_->template DeserializeAssetList<T>(content, tableName);
    }

    // The rows that read, in order; a row that does not is left out with an error. None when the table
    // cannot be had, as for TryCreateConfigList.
    template <class T>
    [[nodiscard]] Tarnwick::Common::Option<std::vector<T>> TryCreateConfigListSkippingBadRows(
        std::string_view tableName) {
        const IConfigDeserializer::Content content = loaderProvider_->Create().TryGetConfigData(tableName);
        if (!content.HasValue()) {
            return {};
        }
        return deserializer_->template DeserializeAssetListSkippingBadRows<T>(content, tableName);
    }

private:
    std::shared_ptr<ConfigLoaderProvider> loaderProvider_;
    std::shared_ptr<IConfigDeserializer> deserializer_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
