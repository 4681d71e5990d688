#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor {

// The analytics instance id has arrived.
class FirebaseIdReceivedSignal {
public:
    explicit FirebaseIdReceivedSignal(std::string id) : id_(std::move(id)) {}
    [[nodiscard]] const std::string& Id() const { return id_; }

private:
    std::string id_;
};

}  // namespace Tarnwick::Quillmoor
