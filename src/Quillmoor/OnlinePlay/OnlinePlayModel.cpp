/*
 * Holds the game-server client and session in memory and mirrors the session's auth token into the
 * protected store, so that a later run can restore it. SetSession writes or deletes the stored
 * token on each call, while ReadStoredSessionToken only reads it and leaves the session in memory
 * alone.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayModel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Platform/Engine/ProtectedStore.h"
#include "Platform/Services/GameServer/ISession.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

OnlinePlayModel::OnlinePlayModel() = default;

OnlinePlayModel::OnlinePlayModel(std::shared_ptr<Platform::Engine::ProtectedStore> store)
    : store_(std::move(store)) {}

std::shared_ptr<Platform::Engine::ProtectedStore> OnlinePlayModel::Store() const {
    // Without an injected store, the one for persistent data is looked up on each call and not
    // kept in store_.
    return store_ ? store_ : Platform::Engine::ProtectedStore::ForPersistentData();
}

void OnlinePlayModel::SetSession(SessionOption session) {
    session_ = std::move(session);
    const auto store = Store();
    // An empty option and an option holding a null pointer both become null here, so both delete
    // the stored token.
    const auto current = session_.GetOrElse(nullptr);
    // A write the device refuses stays pending in the store, which tries again and tells the player.
    if (current) {
        store->Set(SessionTokenKey, current->AuthToken());
    } else {
        store->Delete(SessionTokenKey);
    }
}

Tarnwick::Common::Option<std::string> OnlinePlayModel::ReadStoredSessionToken() const {
    auto token = Store()->Get(SessionTokenKey);
    // An empty token counts as blank too, because all_of is true for an empty range. The unsigned
    // char parameter keeps isspace defined for bytes above 127.
    if (!token ||
        std::all_of(token->begin(), token->end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        return {};
    }
    return *token;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
