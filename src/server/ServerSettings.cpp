#include "server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Quillmoor::Server {
namespace {

std::string Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}

}  // namespace

Expected<std::string, std::string> ServerSettings::ReadServerKey(
    const std::filesystem::path& onlinePlayFile) {
    std::ifstream in(onlinePlayFile, std::ios::binary);
    if (!in) {
        return MakeUnexpected("cannot read " + onlinePlayFile.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        return MakeUnexpected(onlinePlayFile.string() + " is not a JSON object");
    }
    const auto production = document.find("Production");
    if (production == document.end() || !production->is_object()) {
        return MakeUnexpected(onlinePlayFile.string() + " has no \"Production\" environment");
    }
    const auto key = production->find("Key");
    if (key == production->end() || !key->is_string() || key->get<std::string>().empty()) {
        return MakeUnexpected(onlinePlayFile.string() + " has no \"Production\".\"Key\"");
    }
    return key->get<std::string>();
}

Expected<ServerSettings, std::string> ServerSettings::FromContent(
    const std::filesystem::path& dataDirectory, const std::filesystem::path& contentDirectory) {
    ServerSettings settings;
    settings.DataDirectory = dataDirectory;
    settings.ContentDirectory = contentDirectory;
    settings.ServerKey = Environment(ServerKeyVariable);
    if (settings.ServerKey.empty()) {
        auto key = ReadServerKey(contentDirectory / "online-play.json");
        if (!key) {
            return MakeUnexpected(key.Error() + " (or set " + std::string(ServerKeyVariable) + ")");
        }
        settings.ServerKey = std::move(key).Value();
    }
    settings.TokenSecret = Environment(TokenSecretVariable);
    return settings;
}

}  // namespace Quillmoor::Server
