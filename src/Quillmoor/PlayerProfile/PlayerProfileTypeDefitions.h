#pragma once

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerProfileTypeDefitions {
public:
    PlayerProfileTypeDefitions() = delete;

    // Why a town name is refused.
    enum class NameDeclineReasonType {
        // No refusal; a rename refused for lack of gems reports this too.
        None = 0,
        TooShort = 1,
        TooLong = 2,
        SpecialCharacters = 3,
        SameAsCurrent = 4,
        Profanity = 5,
        NotAvailable = 6,
        // Any other refusal by the server.
        Error = 7,
    };

    // The reason's name as written above ("TooShort"); localisation terms and logs use it.
    [[nodiscard]] static constexpr const char* ToString(NameDeclineReasonType reason) {
        switch (reason) {
            case NameDeclineReasonType::None:
                return "None";
            case NameDeclineReasonType::TooShort:
                return "TooShort";
            case NameDeclineReasonType::TooLong:
                return "TooLong";
            case NameDeclineReasonType::SpecialCharacters:
                return "SpecialCharacters";
            case NameDeclineReasonType::SameAsCurrent:
                return "SameAsCurrent";
            case NameDeclineReasonType::Profanity:
                return "Profanity";
            case NameDeclineReasonType::NotAvailable:
                return "NotAvailable";
            case NameDeclineReasonType::Error:
                return "Error";
        }
        return "Unknown";
    }
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
