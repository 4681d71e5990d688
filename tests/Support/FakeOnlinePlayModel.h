/*
 * Keeps a client and a session in public fields shared by the getters and setters, so a test may
 * assign them directly or go through the interface. The stored session token is none, whatever the
 * session holds.
 */
#pragma once

#include <string>

#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"

namespace Tarnwick::Quillmoor::Testing {

// The game-server client and session the test hands over.
class FakeOnlinePlayModel final : public OnlinePlay::IOnlinePlayModel {
public:
    [[nodiscard]] ClientOption Client() const override { return client; }
    void SetClient(ClientOption value) override { client = std::move(value); }
    [[nodiscard]] SessionOption Session() const override { return session; }
    void SetSession(SessionOption value) override { session = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> ReadStoredSessionToken() const override { return {}; }

    ClientOption client;
    SessionOption session;
};

}  // namespace Tarnwick::Quillmoor::Testing
