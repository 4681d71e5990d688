#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch {

// The screen shown when the cloud save comes from a newer build: the store page its button opens.
class VersionMismatchUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit VersionMismatchUIHandle(std::string storeURL) : storeURL_(std::move(storeURL)) {}

    [[nodiscard]] const std::string& StoreURL() const { return storeURL_; }

private:
    std::string storeURL_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch
