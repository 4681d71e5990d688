#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::DeepLinking {

// The signals links turn into.
struct DeepLinks {
    // quillmoor://promo/claim?code=CODE, or an invite link carrying "promo_code".
    class ClaimPromoCode {
    public:
        explicit ClaimPromoCode(std::string code) : code_(std::move(code)) {}
        [[nodiscard]] const std::string& Code() const { return code_; }

    private:
        std::string code_;
    };

    // quillmoor://survey/redeem?token=TOKEN: the survey's reward.
    class SurveyRedeem {
    public:
        explicit SurveyRedeem(std::string token) : token_(std::move(token)) {}
        [[nodiscard]] const std::string& Token() const { return token_; }

    private:
        std::string token_;
    };
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
