#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Items {

// The item sources: the base lookup for everyone, and for the items controller the base seen through
// event exclusion, then grouping, then one source per chain.
class ItemSourceInfoInstaller final : public Platform::Di::Installer {
public:
    // Wraps a contract in decorators for one consumer; every other consumer gets the plain binding. Added
    // first is outermost.
    template <class I>
    class DecoratorChain {
    public:
        using Factory =
            std::function<std::shared_ptr<I>(Platform::Di::Container&, std::shared_ptr<I> wrapped)>;

        explicit DecoratorChain(Platform::Di::Container& container) : container_(&container) {}

        DecoratorChain& Add(Factory decorator) {
            decorators_.push_back(std::move(decorator));
            return *this;
        }
        template <class Consumer>
        DecoratorChain& WhenInjectedInto() {
            consumerIs_ = [](const Platform::Di::InjectContext& request) {
                return request.ObjectIs<Consumer>();
            };
            return *this;
        }
        // The outermost decorator is built once, at the consumer's first request, around what the contract
        // gives everyone else.
        void Bind() {
            auto decorators = decorators_;
            container_->Bind<I>()
                .FromMethod([decorators](const Platform::Di::InjectContext& request) {
                    std::shared_ptr<I> inner = request.container->template Resolve<I>();
                    for (auto it = decorators.rbegin(); it != decorators.rend(); ++it) {
                        inner = (*it)(*request.container, std::move(inner));
                    }
                    return inner;
                })
                .AsSingle()
                .When(consumerIs_);
        }

    private:
        Platform::Di::Container* container_;
        std::vector<Factory> decorators_;
        std::function<bool(const Platform::Di::InjectContext&)> consumerIs_ = [](const auto&) {
            return false;
        };
    };

    explicit ItemSourceInfoInstaller(std::shared_ptr<const std::string> configurationDocument);

    void InstallBindings(Platform::Di::Container& container) override;

private:
    std::shared_ptr<const std::string> configurationDocument_;
};

}  // namespace Tarnwick::Quillmoor::Items
