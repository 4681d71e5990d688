/*
 * Answers questions about the referral users held in the shared GetSocialModel, and about invite
 * channels. It stores no users itself, so each call reflects the model's current list.
 */
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "Quillmoor/Social/GetSocial/GetSocialModel.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

// The whole text must match: "TRUE" counts, "1" and "true " do not. The lambda takes unsigned char
// because std::tolower is undefined for negative values.
bool ReadsAsTrue(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

}  // namespace

GetSocialAggregate::GetSocialAggregate(std::shared_ptr<GetSocialModel> model) : model_(std::move(model)) {}

const std::vector<Platform::Services::Invites::ReferralUser>& GetSocialAggregate::ReferralUsers() const {
    return model_->ReferralUsers();
}

std::vector<Platform::Services::Invites::ReferralUser> GetSocialAggregate::TrustedReferralUsers() const {
    // Collects copies in the model's order, so the result stays as it is when the model later
    // changes.
    std::vector<Platform::Services::Invites::ReferralUser> trusted;
    for (const auto& user : model_->ReferralUsers()) {
        const auto flag = user.EventData.find("$suspicious");
        if (flag == user.EventData.end() || !ReadsAsTrue(flag->second)) {
            trusted.push_back(user);
        }
    }
    return trusted;
}

bool GetSocialAggregate::DoesInviteChannelSupportCancel(std::string_view inviteChannelId) {
    return inviteChannelId == "facebook";
}

}  // namespace Tarnwick::Quillmoor::Social
