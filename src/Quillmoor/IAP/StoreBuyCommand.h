#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::IAP {

class IAPController;
class IAPProductContentResolver;

// The automation command "store-buy PRODUCT": starts the store purchase of the shop unit sold under that
// product and returns; the outcome shows in the balances, the save and the store (dump-store).
class StoreBuyCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<IAPController, IAPProductContentResolver>;

    static constexpr const char* CommandName = "store-buy";

    StoreBuyCommand(std::shared_ptr<IAPController> store,
                    std::shared_ptr<IAPProductContentResolver> contents);
    ~StoreBuyCommand() override;
    StoreBuyCommand(const StoreBuyCommand&) = delete;
    StoreBuyCommand& operator=(const StoreBuyCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IAPController> store_;
    std::shared_ptr<IAPProductContentResolver> contents_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::IAP
