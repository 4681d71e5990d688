/*
 * Fetches the friend list, turns it into JSON text and puts that text on the debug screen.
 * ExecuteAction starts Show without awaiting it; Show waits for the list, formats it with
 * ToIndentedJson and passes the text on in a handle. The same token goes to the lookup and to the
 * screen.
 */
#include "Quillmoor/Social/Cheats/ShowFriendsDebugCheat.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIHandle.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIRoot.h"
#include "Quillmoor/Social/IFriendsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Social {

namespace {

using Json = nlohmann::ordered_json;

// An absent text becomes JSON null, which keeps it distinct from a present but empty one.
Json TextOrNull(const Tarnwick::Common::Option<std::string>& text) {
    return text.HasValue() ? Json(text.GetOrElse({})) : Json(nullptr);
}

}  // namespace

ShowFriendsDebugCheat::ShowFriendsDebugCheat(
    std::shared_ptr<IFriendsController> friendsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    const std::shared_ptr<Platform::Async::CancellationToken>& cancellationToken)
    : friendsController(std::move(friendsController)),
      uiRootController(std::move(uiRootController)),
      cancellationToken(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {}

void ShowFriendsDebugCheat::ExecuteAction() {
    Platform::Async::Forget(Show(friendsController, uiRootController, cancellationToken));
}

std::string ShowFriendsDebugCheat::ToIndentedJson(const std::vector<FriendInfo>& friends) {
    Json list = Json::array();
    for (const FriendInfo& info : friends) {
        Json profile = nullptr;
        if (info.Profile.HasValue()) {
            // Serialized and parsed back so the profile nests as JSON instead of showing up as one
            // quoted string.
            profile = Json::parse(Platform::Json::ToJson(info.Profile.GetOrElse({})));
        }
        // The ordered JSON type keeps the keys in this order. A friend with only the player id
        // "p1" gives FacebookId null, PlayerId "p1" and Profile null.
        list.push_back(Json{{"FacebookId", TextOrNull(info.FacebookId)},
                            {"PlayerId", TextOrNull(info.PlayerId)},
                            {"Profile", std::move(profile)}});
    }
    return list.dump(2);
}

Platform::Async::Task<> ShowFriendsDebugCheat::Show(
    std::shared_ptr<IFriendsController> friendsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    Platform::Async::CancellationToken ct) {
    auto lookup = friendsController->GetFriends(ct);
    // A cancelled lookup throws here, so no screen opens. FriendsController answers other lookup
    // failures with its cached list, which is then shown as usual.
    const std::vector<FriendInfo> friends = co_await lookup;
    // The screen runs on its own until closed; nothing here waits for it, so a quit with it open leaves
    // no waiting work behind.
    uiRootController->ShowUI<Cheats::DebugUI::DebugTextFieldUIRoot>(
        std::make_shared<Cheats::DebugUI::DebugTextFieldUIHandle>(ToIndentedJson(friends)), ct, {}, true);
}

}  // namespace Tarnwick::Quillmoor::Social
