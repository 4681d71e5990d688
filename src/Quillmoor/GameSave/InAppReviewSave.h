#pragma once

#include <cstdint>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyInAppReviewSave.h"
#include "Quillmoor/InAppReview/InAppReviewCooldownType.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The in-app review flow's state: how often it started, the last cooldown and whether it is done for good.
class InAppReviewSave : public IReadOnlyInAppReviewSave {
public:
    [[nodiscard]] int32_t FlowDisplayCount() const override { return flowDisplayCount_; }
    void SetFlowDisplayCount(int32_t value) { flowDisplayCount_ = value; }
    // None removes the member.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> FlowLastSeen() const override;
    void SetFlowLastSeen(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] InAppReviewCooldownType CooldownType() const override {
        return cooldownType_.value_or(InAppReviewCooldownType::Short);
    }
    // The stored kind itself, none while never set.
    [[nodiscard]] const std::optional<InAppReviewCooldownType>& StoredCooldownType() const {
        return cooldownType_;
    }
    void SetCooldownType(std::optional<InAppReviewCooldownType> value) { cooldownType_ = value; }
    [[nodiscard]] bool IsCompleted() const override { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }

    static const Platform::Json::ClassContract<InAppReviewSave>& JsonContract();

private:
    int32_t flowDisplayCount_ = 0;
    std::optional<Platform::DateTime> flowLastSeen_;
    std::optional<InAppReviewCooldownType> cooldownType_;
    bool isCompleted_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
