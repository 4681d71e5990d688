#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor {

// The installations authentication token has arrived.
class FirebaseInstallationAuthTokenReceivedSignal {
public:
    explicit FirebaseInstallationAuthTokenReceivedSignal(std::string id) : id_(std::move(id)) {}
    [[nodiscard]] const std::string& Id() const { return id_; }

private:
    std::string id_;
};

}  // namespace Tarnwick::Quillmoor
