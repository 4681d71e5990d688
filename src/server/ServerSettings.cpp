/*
 * Builds the server's start-up settings from environment variables and JSON files in the content
 * folder. FromContent drives the loading: for the server key and the three service keys a variable
 * wins and a file is the fallback, and the limits file is applied last, over the struct's
 * defaults. A failure travels up as text in Expected, and the first one ends the loading. Http
 * then hands the connection limits on as a value of their own.
 */
#include "server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace Quillmoor::Server {
namespace {

// An unset variable and one set to nothing both come back as an empty string, so an empty variable
// also leads to the file fallback. The name is copied because getenv needs a terminated string,
// which a string_view does not promise.
std::string Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}

Expected<nlohmann::json, std::string> ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return MakeUnexpected("cannot read " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object.
    // Syntax errors, an empty file and a top-level array therefore all end in the same message.
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        return MakeUnexpected(file.string() + " is not a JSON object");
    }
    return document;
}

}  // namespace

Expected<std::string, std::string> ServerSettings::ReadServerKey(
    const std::filesystem::path& onlinePlayFile) {
    auto read = ReadObject(onlinePlayFile);
    if (!read) {
        return MakeUnexpected(read.Error());
    }
    const nlohmann::json& document = read.Value();
    const auto production = document.find("Production");
    if (production == document.end() || !production->is_object()) {
        return MakeUnexpected(onlinePlayFile.string() + " has no \"Production\" environment");
    }
    const auto key = production->find("Key");
    // The order of the tests matters: end() must not be dereferenced, and get<std::string>()
    // throws on any other type. A missing, non-text or empty key gives one error, which names the
    // file and not the value.
    if (key == production->end() || !key->is_string() || key->get<std::string>().empty()) {
        return MakeUnexpected(onlinePlayFile.string() + " has no \"Production\".\"Key\"");
    }
    return key->get<std::string>();
}

Expected<std::string, std::string> ServerSettings::ReadStoreReceiptKey(
    const std::filesystem::path& storeSettingsFile) {
    auto read = ReadObject(storeSettingsFile);
    if (!read) {
        return MakeUnexpected(read.Error());
    }
    // The key sits at the top level here, not inside an environment object as in ReadServerKey.
    const auto key = read.Value().find("ReceiptKey");
    if (key == read.Value().end() || !key->is_string() || key->get<std::string>().empty()) {
        return MakeUnexpected(storeSettingsFile.string() + " has no \"ReceiptKey\"");
    }
    return key->get<std::string>();
}

Expected<std::string, std::string> ServerSettings::ReadInviteIdentityKey(
    const std::filesystem::path& inviteSettingsFile) {
    auto read = ReadObject(inviteSettingsFile);
    if (!read) {
        return MakeUnexpected(read.Error());
    }
    const auto key = read.Value().find("IdentityKey");
    if (key == read.Value().end() || !key->is_string() || key->get<std::string>().empty()) {
        return MakeUnexpected(inviteSettingsFile.string() + " has no \"IdentityKey\"");
    }
    return key->get<std::string>();
}

Expected<std::string, std::string> ServerSettings::ReadSocialTokenKey(
    const std::filesystem::path& socialSettingsFile) {
    auto read = ReadObject(socialSettingsFile);
    if (!read) {
        return MakeUnexpected(read.Error());
    }
    const auto key = read.Value().find("TokenKey");
    if (key == read.Value().end() || !key->is_string() || key->get<std::string>().empty()) {
        return MakeUnexpected(socialSettingsFile.string() + " has no \"TokenKey\"");
    }
    return key->get<std::string>();
}

Expected<ServerSettings, std::string> ServerSettings::FromContent(
    const std::filesystem::path& dataDirectory, const std::filesystem::path& contentDirectory) {
    ServerSettings settings;
    settings.DataDirectory = dataDirectory;
    settings.ContentDirectory = contentDirectory;
    settings.ServerKey = Environment(ServerKeyVariable);
    // This is the one key that must exist: with neither variable nor usable file the loading
    // fails, while the service keys below may stay empty when their file is absent.
    if (settings.ServerKey.empty()) {
        auto key = ReadServerKey(contentDirectory / "online-play.json");
        if (!key) {
            return MakeUnexpected(key.Error() + " (or set " + std::string(ServerKeyVariable) + ")");
        }
        settings.ServerKey = std::move(key).Value();
    }
    settings.TokenSecret = Environment(TokenSecretVariable);
    settings.StoreReceiptKey = Environment(StoreKeyVariable);
    // The file is looked at only when the variable gave nothing, so a broken one goes unnoticed
    // while the variable is set. Once it is used it must hold a key, or the loading fails. This
    // overload of exists reports a lookup error as false instead of throwing, so such a file
    // counts as absent.
    if (std::error_code ec; settings.StoreReceiptKey.empty() &&
                            std::filesystem::exists(contentDirectory / StoreSettingsFile, ec)) {
        auto key = ReadStoreReceiptKey(contentDirectory / StoreSettingsFile);
        if (!key) {
            return MakeUnexpected(key.Error() + " (or set " + std::string(StoreKeyVariable) + ")");
        }
        settings.StoreReceiptKey = std::move(key).Value();
    }
    settings.InviteIdentityKey = Environment(InvitesKeyVariable);
    if (std::error_code ec; settings.InviteIdentityKey.empty() &&
                            std::filesystem::exists(contentDirectory / InviteSettingsFile, ec)) {
        auto key = ReadInviteIdentityKey(contentDirectory / InviteSettingsFile);
        if (!key) {
            return MakeUnexpected(key.Error() + " (or set " + std::string(InvitesKeyVariable) + ")");
        }
        settings.InviteIdentityKey = std::move(key).Value();
    }
    settings.SocialTokenKey = Environment(SocialKeyVariable);
    if (std::error_code ec; settings.SocialTokenKey.empty() &&
                            std::filesystem::exists(contentDirectory / SocialSettingsFile, ec)) {
        auto key = ReadSocialTokenKey(contentDirectory / SocialSettingsFile);
        if (!key) {
            return MakeUnexpected(key.Error() + " (or set " + std::string(SocialKeyVariable) + ")");
        }
        settings.SocialTokenKey = std::move(key).Value();
    }
    const auto settingsFile = contentDirectory / SettingsFile;
    // A settings file that exists but cannot be used stops the loading; the defaults stand in only
    // for an absent file or absent members.
    if (std::error_code ec; std::filesystem::exists(settingsFile, ec)) {
        if (auto read = settings.ReadSettingsFile(settingsFile); !read) {
            return MakeUnexpected(read.Error());
        }
    }
    return settings;
}

Expected<void, std::string> ServerSettings::ReadSettingsFile(const std::filesystem::path& file) {
    auto read = ReadObject(file);
    if (!read) {
        return MakeUnexpected(read.Error());
    }
    const nlohmann::json& document = read.Value();
    // Generic over the target because the fields are int64_t, size_t and int. An absent name
    // leaves the target untouched; 0, -5, 2.5 and "30" are refused.
    const auto number = [&](const char* name, auto& target) -> Expected<void, std::string> {
        const auto found = document.find(name);
        if (found == document.end()) {
            return {};
        }
        if (!found->is_number_integer() || found->get<int64_t>() < 1) {
            return MakeUnexpected(file.string() + ": \"" + name + "\" must be a positive whole number");
        }
        // Inside the lambda decltype(target) is a reference type, so the reference is stripped to
        // cast to the plain number type.
        target = static_cast<std::remove_reference_t<decltype(target)>>(found->get<int64_t>());
        return {};
    };
    // Every call runs while the list is built, before the first result is looked at. One bad entry
    // does not keep the later fields from being assigned, and the error returned is the first in
    // list order. After a failure the object may be partly updated; FromContent drops it.
    for (auto result : {number("AccessTokenLifetimeSeconds", AccessTokenLifetimeSeconds),
                        number("RefreshTokenLifetimeSeconds", RefreshTokenLifetimeSeconds),
                        number("MaxRequestBodyBytes", MaxRequestBodyBytes),
                        number("MaxStorageValueBytes", MaxStorageValueBytes),
                        number("MaxStorageObjectsPerUser", MaxStorageObjectsPerUser),
                        number("RequestHeadTimeoutSeconds", RequestHeadTimeoutSeconds),
                        number("RequestBodyTimeoutSeconds", RequestBodyTimeoutSeconds),
                        number("KeepAliveIdleSeconds", KeepAliveIdleSeconds),
                        number("MaxRequestsPerConnection", MaxRequestsPerConnection),
                        number("MaxConnections", MaxConnections), number("WorkerThreads", WorkerThreads),
                        number("MaxTeamMembers", MaxTeamMembers),
                        number("EnergyWaveDurationSeconds", EnergyWaveDurationSeconds),
                        number("EnergyWaveCooldownSeconds", EnergyWaveCooldownSeconds)}) {
        if (!result) {
            return result;
        }
    }
    // The game lists a team's members in one page of at most 100.
    if (const auto found = document.find("MaxTeamMembers");
        found != document.end() && found->get<int64_t>() > MaxTeamMembersLimit) {
        // The test above compares the document's own number, not the int field, so narrowing
        // cannot hide a huge value. The loop has already shown it to be an integer: 100 passes,
        // 101 is refused.
        return MakeUnexpected(file.string() + ": \"MaxTeamMembers\" must be at most " +
                              std::to_string(MaxTeamMembersLimit));
    }
    return {};
}

// Returns a copy, so later changes to the settings do not reach limits already taken. The storage
// and team limits are not part of it.
HttpLimits ServerSettings::Http() const {
    HttpLimits limits;
    limits.MaxBodyBytes = MaxRequestBodyBytes;
    limits.HeadTimeout = std::chrono::seconds(RequestHeadTimeoutSeconds);
    limits.BodyTimeout = std::chrono::seconds(RequestBodyTimeoutSeconds);
    limits.KeepAliveIdle = std::chrono::seconds(KeepAliveIdleSeconds);
    limits.MaxRequestsPerConnection = MaxRequestsPerConnection;
    limits.MaxConnections = MaxConnections;
    limits.WorkerThreads = WorkerThreads;
    return limits;
}

}  // namespace Quillmoor::Server
