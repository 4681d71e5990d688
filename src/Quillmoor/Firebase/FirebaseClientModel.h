#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor {

// The two Firebase identities, empty until their signals arrive. The game-server connection and the
// attribution start read them.
class FirebaseClientModel final {
public:
    [[nodiscard]] const std::string& FirebaseAnalyticsInstanceId() const {
        return firebaseAnalyticsInstanceId_;
    }
    void SetFirebaseAnalyticsInstanceId(std::string value) {
        firebaseAnalyticsInstanceId_ = std::move(value);
    }
    [[nodiscard]] const std::string& FISAuthenticationTokenId() const { return fisAuthenticationTokenId_; }
    void SetFISAuthenticationTokenId(std::string value) { fisAuthenticationTokenId_ = std::move(value); }

private:
    std::string firebaseAnalyticsInstanceId_;
    std::string fisAuthenticationTokenId_;
};

}  // namespace Tarnwick::Quillmoor
