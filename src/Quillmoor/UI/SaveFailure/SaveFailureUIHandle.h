#pragma once

#include "Platform/Engine/StorageHealth.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::UI {

// The notice that progress cannot be saved, with why.
class SaveFailureUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit SaveFailureUIHandle(Platform::Engine::StorageFailure failure) : failure_(failure) {}

    [[nodiscard]] Platform::Engine::StorageFailure Failure() const { return failure_; }

private:
    Platform::Engine::StorageFailure failure_;
};

}  // namespace Tarnwick::Quillmoor::UI
