#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

class IAndroidBackButtonController;
class IAndroidBackButtonHandler;

// Registers a handler for as long as the scope lives: leaving the scope (or Dispose) removes it once.
// Move-only; the handler must outlive the scope.
class AndroidBackButtonScope final : public Platform::IDisposable {
public:
    AndroidBackButtonScope(const std::shared_ptr<IAndroidBackButtonController>& controller,
                           IAndroidBackButtonHandler& handler);
    AndroidBackButtonScope(AndroidBackButtonScope&& other) noexcept;
    AndroidBackButtonScope& operator=(AndroidBackButtonScope&& other) noexcept;
    AndroidBackButtonScope(const AndroidBackButtonScope&) = delete;
    AndroidBackButtonScope& operator=(const AndroidBackButtonScope&) = delete;
    ~AndroidBackButtonScope() override;

    void Dispose() override;

private:
    std::weak_ptr<IAndroidBackButtonController> controller_;
    IAndroidBackButtonHandler* handler_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
