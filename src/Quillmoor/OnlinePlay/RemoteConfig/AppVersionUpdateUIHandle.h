/*
 * Carries the store address to the update screen, which reads it when the button is pressed, so an
 * address set while the screen is open counts from the next press. It is empty until one is given.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The forced-update screen: the store page its button opens.
class AppVersionUpdateUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    AppVersionUpdateUIHandle() = default;
    explicit AppVersionUpdateUIHandle(std::string storeUrl) : storeURL_(std::move(storeUrl)) {}

    [[nodiscard]] const std::string& StoreURL() const { return storeURL_; }
    void SetStoreURL(std::string value) { storeURL_ = std::move(value); }

private:
    std::string storeURL_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
