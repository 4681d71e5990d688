#pragma once

namespace Tarnwick::Quillmoor::VIP {

class VIPPassPurchasedArgs {
public:
    explicit VIPPassPurchasedArgs(bool isNewSubscription) : isNewSubscription_(isNewSubscription) {}

    // The purchase started a new run; false when it extended a running pass.
    [[nodiscard]] bool IsNewSubscription() const { return isNewSubscription_; }

private:
    bool isNewSubscription_;
};

}  // namespace Tarnwick::Quillmoor::VIP
