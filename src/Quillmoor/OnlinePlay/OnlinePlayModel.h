#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"

namespace Platform::Engine {
class ProtectedStore;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class OnlinePlayModel final : public IOnlinePlayModel {
public:
    using Interfaces = Platform::Di::Interfaces<IOnlinePlayModel>;

    // Where the session's auth token is kept in the protected store.
    static constexpr std::string_view SessionTokenKey = "OnlinePlay.SessionToken";

    // Keeps the token in the protected store of the application's data folder.
    OnlinePlayModel();
    explicit OnlinePlayModel(std::shared_ptr<Platform::Engine::ProtectedStore> store);

    [[nodiscard]] ClientOption Client() const override { return client_; }
    void SetClient(ClientOption client) override { client_ = std::move(client); }
    [[nodiscard]] SessionOption Session() const override { return session_; }
    void SetSession(SessionOption session) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> ReadStoredSessionToken() const override;

private:
    [[nodiscard]] std::shared_ptr<Platform::Engine::ProtectedStore> Store() const;

    std::shared_ptr<Platform::Engine::ProtectedStore> store_;
    ClientOption client_;
    SessionOption session_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
