#pragma once

#include <string>
#include <utility>

#include "Quillmoor/SaveSelector/SaveSelectorUIRootResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::SaveSelector {

// The two copies of the save the player chooses between, as save documents in JSON.
class SaveSelectorUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<SaveSelectorUIRootResult> {
public:
    SaveSelectorUIHandle(std::string localSave, std::string remoteSave)
        : localSave_(std::move(localSave)), remoteSave_(std::move(remoteSave)) {}

    [[nodiscard]] const std::string& LocalSave() const { return localSave_; }
    [[nodiscard]] const std::string& RemoteSave() const { return remoteSave_; }

private:
    std::string localSave_;
    std::string remoteSave_;
};

}  // namespace Tarnwick::Quillmoor::SaveSelector
