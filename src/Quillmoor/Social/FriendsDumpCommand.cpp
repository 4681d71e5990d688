/*
 * Publishes the cached friend list as JSON through an automation command. Initialize registers a
 * callback with the global command registry, and each dump then runs ToJson against the shared
 * SocialModel, so the output shows the model as it is at that moment. The registration must end
 * before this object does, because the callback uses it.
 */
#include "Quillmoor/Social/FriendsDumpCommand.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Social/SocialModel.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

// Keeps a missing value apart from an empty one: no value gives JSON null, an empty string stays
// "".
nlohmann::ordered_json TextOrNull(const Tarnwick::Common::Option<std::string>& value) {
    return value.HasValue() ? nlohmann::ordered_json(value.GetOrElse({})) : nlohmann::ordered_json();
}

}  // namespace

FriendsDumpCommand::FriendsDumpCommand(std::shared_ptr<SocialModel> model) : model_(std::move(model)) {}

FriendsDumpCommand::~FriendsDumpCommand() {
    // Ends the registration even if the owner never called Dispose; otherwise the callback would
    // keep a dangling pointer.
    Dispose();
}

void FriendsDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void FriendsDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string FriendsDumpCommand::ToJson() const {
    nlohmann::ordered_json friends = nlohmann::ordered_json::array();
    for (const auto& friendInfo : model_->Friends) {
        const auto profile = friendInfo.Profile;
        friends.push_back({{"playerId", TextOrNull(friendInfo.PlayerId)},
                           {"socialId", TextOrNull(friendInfo.FacebookId)},
                           {"level", profile.HasValue() ? profile.GetOrElse({}).Level() : 0},
                           {"townName", profile.HasValue() ? TextOrNull(profile.GetOrElse({}).TownName())
                                                           : nlohmann::ordered_json()}});
    }
    // MinValue marks a list that was never loaded, which an empty "friends" array alone would not
    // show.
    const bool loaded = model_->LastFriendListUpdateUTC != Platform::DateTime::MinValue();
    return nlohmann::ordered_json{
        {"lastUpdate", loaded ? nlohmann::ordered_json(model_->LastFriendListUpdateUTC.ToIsoString())
                              : nlohmann::ordered_json()},
        {"friends", friends}}
        .dump(2);
}

}  // namespace Tarnwick::Quillmoor::Social
