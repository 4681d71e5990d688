#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/DecoratorBuilder.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Items {

// The item sources: the base lookup for everyone, and for the items controller the base seen through
// event exclusion, then grouping, then one source per chain.
class ItemSourceInfoInstaller final : public Platform::Di::Installer {
public:
    // Wraps a contract in decorators for one consumer; every other consumer gets the plain binding. Added
    // first is outermost. Each decorator takes the contract among its dependencies.
    template <class I>
    class DecoratorChain {
    public:
        explicit DecoratorChain(Platform::Di::Container& container) : container_(&container) {}

        template <class D>
        DecoratorChain& Add() {
            decorators_.push_back([](Platform::Di::Container& container, const Condition& when) {
                container.Decorate<I>().template With<D>().When(when);
            });
            return *this;
        }
        template <class Consumer>
        DecoratorChain& WhenInjectedInto() {
            consumerIs_ = [](const Platform::Di::InjectContext& request) {
                return request.ObjectIs<Consumer>();
            };
            return *this;
        }
        // The container applies decorators in the order declared, the last outermost.
        void Bind() {
            for (auto it = decorators_.rbegin(); it != decorators_.rend(); ++it) {
                (*it)(*container_, consumerIs_);
            }
        }

    private:
        using Condition = std::function<bool(const Platform::Di::InjectContext&)>;

        Platform::Di::Container* container_;
        std::vector<std::function<void(Platform::Di::Container&, const Condition&)>> decorators_;
        Condition consumerIs_ = [](const Platform::Di::InjectContext&) { return false; };
    };

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Items
