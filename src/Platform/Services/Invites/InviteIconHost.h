#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Services::Invites {

// Serves the channel icons of the local invite service, the PNG files of one folder, over HTTP on a free
// loopback port, so the game downloads them as it would from the real service. Only "/icons/NAME.png"
// with a plain NAME is answered; nothing else of the disk is reachable.
class InviteIconHost {
public:
    // Starts serving at once; none when the port cannot be bound (the reason is logged).
    static std::unique_ptr<InviteIconHost> Start(std::filesystem::path folder);
    ~InviteIconHost();
    InviteIconHost(const InviteIconHost&) = delete;
    InviteIconHost& operator=(const InviteIconHost&) = delete;

    // "http://127.0.0.1:PORT"
    [[nodiscard]] std::string BaseUrl() const;
    // The address of an icon given as "icons/NAME.png"; other texts are left as they are.
    [[nodiscard]] std::string Resolve(const std::string& iconUrl) const;

private:
    struct Impl;
    explicit InviteIconHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Services::Invites
