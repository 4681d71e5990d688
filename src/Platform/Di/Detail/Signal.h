#pragma once

// Signal declarations as stored by containers. Not for use outside Platform::Di.

#include <string>

#include "Platform/Core/Event.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Detail/Statement.h"
#include "Platform/Di/SignalException.h"
#include "Platform/Di/TypeName.h"

namespace Platform::Di::detail {

template <class T>
struct SignalDeclaration final : SignalDeclarationBase {
    Event<const T&> subscribers;
};

template <class T>
SignalDeclaration<T>& RequireSignal(SignalDeclarationBase* declaration, const char* action) {
    if (declaration == nullptr) {
        throw SignalException(std::string(action) + " " + TypeName(typeid(T)) +
                              ": the signal is not declared in this container or its parents");
    }
    return static_cast<SignalDeclaration<T>&>(*declaration);
}

// A BindSignal handler, alive while its container's kernel has not disposed it.
class SignalHandlerBinding final : public Platform::IDisposable {
public:
    explicit SignalHandlerBinding(Subscription subscription) : subscription_(std::move(subscription)) {}
    void Dispose() override { subscription_.Dispose(); }

private:
    Subscription subscription_;
};

}  // namespace Platform::Di::detail
