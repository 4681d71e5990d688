#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Quillmoor/OnlinePlay/EnvironmentConfiguration.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The game-server environments of the build (content "online-play.json") and the one in use, which is
// Production. A server address (--server on the command line) replaces its scheme, host and port; without
// one the game talks to the server embedded in the process.
class OnlinePlayCloudDetailsAggregate {
public:
    static constexpr std::string_view SettingsFile = "online-play.json";

    // Reads the settings file from the streaming assets; a missing or unreadable file is logged and leaves
    // both environments empty (every login then fails, which the connection screen reports).
    OnlinePlayCloudDetailsAggregate();
    OnlinePlayCloudDetailsAggregate(EnvironmentConfiguration development,
                                    EnvironmentConfiguration production);

    // Process-wide, in place of the command line's --server: "scheme://host[:port]". False, and nothing
    // changed, when the address cannot be read. An empty text chooses the embedded server.
    static bool SetServerUrl(std::string_view url);
    // Back to what the command line says.
    static void ClearServerUrl();
    // The address in use; none for the embedded server.
    [[nodiscard]] static std::optional<std::string> ServerUrl();

    [[nodiscard]] const EnvironmentConfiguration& Development() const { return development_; }
    [[nodiscard]] const EnvironmentConfiguration& Production() const { return production_; }

    [[nodiscard]] std::string GetHostAddress() const;
    [[nodiscard]] int GetPort() const;
    [[nodiscard]] std::string GetScheme() const;
    [[nodiscard]] std::string GetKey() const;
    // True unless a server address was given.
    [[nodiscard]] bool UsesEmbeddedServer() const;

private:
    [[nodiscard]] const EnvironmentConfiguration& Active() const;

    enum class Environment { Development, Production };

    EnvironmentConfiguration development_;
    EnvironmentConfiguration production_;
    Environment activeEnvironment_ = Environment::Production;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
