#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemUpgradeEventHandler.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::CreatorMaterial::Testing {

// The screens asked for, in order; a test plays each screen's phases through its handle.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Builds no screen and leaves the handle as it is; code waiting on a phase goes on only when
    // the test sets it.
    void Show(ShowUIRequest request) override { requests.push_back(std::move(request)); }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& request : requests) {
            names.emplace_back(request.rootTypeName);
        }
        return names;
    }
    // Searches from the newest request back, so after two requests with the same handle type the
    // second one is returned. Gives nullptr when no handle has that type.
    template <class THandle>
    [[nodiscard]] std::shared_ptr<THandle> Last() const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (auto handle = std::dynamic_pointer_cast<THandle>(it->handle)) {
                return handle;
            }
        }
        return nullptr;
    }
    // Sets the phases in the order a screen passes through them. Finish() calls this itself, so a
    // test that uses both sets these two phases twice.
    static void EnterIdle(Tarnwick::UI::IUIHandle& handle) {
        handle.SetStarted();
        handle.SetEnterIdle();
    }
    // The screen ran to its end.
    static void Finish(Tarnwick::UI::IUIHandle& handle) {
        EnterIdle(handle);
        handle.SetExitIdle();
        handle.SetComplete();
    }

    std::vector<ShowUIRequest> requests;
};

class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

class RecordingUpgradeReceiver final
    : public Gameplay::IGameplayEventReceiver<Gameplay::IItemUpgradeEventHandler> {
public:
    // The test must keep its own shared pointer to the handler, or the stored entry expires.
    void Register(std::shared_ptr<Gameplay::IItemUpgradeEventHandler> handler) override {
        handlers.push_back(handler);
    }
    // Held without owning, as the game's event bus holds its handlers.
    std::vector<std::weak_ptr<Gameplay::IItemUpgradeEventHandler>> handlers;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial::Testing
