/*
 * Serves configuration tables out of the document the controller currently names as applied. A
 * lookup asks for that path, takes the document from the cache or reads and parses it, then
 * searches it for the table. Since the path is asked for on every lookup, a configuration applied
 * later under another path is picked up without a reset.
 */
#include "Quillmoor/OnlinePlay/Configurations/RemoteConfigLoader.h"

#include <exception>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/FileResult.h"
#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

RemoteConfigLoader::RemoteConfigLoader(std::shared_ptr<const ConfigurationController> configurationController)
    : configurationController_(std::move(configurationController)) {}

RemoteConfigLoader::~RemoteConfigLoader() = default;

const Platform::Json::JsonValue& RemoteConfigLoader::Document() {
    const std::string path = configurationController_->GetAppliedConfigPath();
    if (const auto cached = configCache_.find(path); cached != configCache_.end()) {
        return *cached->second;
    }
    // A path already in the cache never gets here, so a file changed in place under the same path
    // is not read again.
    const auto read = Platform::Engine::Files::ReadPersistent(path);
    if (!read) {
        throw Platform::Engine::FileException("The game configuration " + path +
                                              " could not be read: " + read.error);
    }
    auto parsed = Platform::Json::Parse(read.text);
    if (!parsed) {
        throw Tarnwick::Interfaces::SerializationException("The game configuration " + path +
                                                           " is not JSON: " + parsed.Error().ToString());
    }
    // Reached only after reading and parsing succeeded, so a failed read or parse is not cached
    // and the next call tries again.
    auto& stored = configCache_[path];
    stored = std::make_unique<Platform::Json::JsonValue>(std::move(parsed).Value());
    return *stored;
}

const Platform::Json::JsonValue* RemoteConfigLoader::GetConfigData(std::string_view tableName) {
    const Platform::Json::JsonValue& document = Document();
    if (!document.is_object()) {
        throw Tarnwick::Interfaces::SerializationException("The game configuration is not a JSON object.");
    }
    // Table names are exact.
    const auto table = document.find(std::string(tableName));
    if (table == document.end()) {
        return nullptr;
    }
    if (!table->is_array()) {
        throw Tarnwick::Interfaces::SerializationException("The configuration table " +
                                                           std::string(tableName) + " is not an array.");
    }
    // Points into the cached document, which sits behind its own unique_ptr and therefore does not
    // move when further documents are added.
    return &*table;
}

Tarnwick::Common::Option<const Platform::Json::JsonValue*> RemoteConfigLoader::TryGetConfigData(
    std::string_view tableName) {
    try {
        // A missing table is a null pointer and not an exception, so nothing is logged for it;
        // IConfigDeserializer handles null and none alike.
        return GetConfigData(tableName);
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
        return {};
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
