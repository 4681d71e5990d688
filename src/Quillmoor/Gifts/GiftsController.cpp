/*
 * Fetches the player's gifts from the server, credits them to the save and shows them in a rewards
 * window. ApplyGifts only fills the list of fetched gifts; Handle, called as an idle handler,
 * waits for that fetch and then runs ShowGiftingUI. There the gifts are consumed on the server
 * first, then written to the save, then shown, and last the board's gift picture is refreshed. The
 * two halves meet in `gifts` and in fetched_, which tells Handle whether a fetch is still running.
 * Initialize and Dispose register and remove the idle handler.
 */
#include "Quillmoor/Gifts/GiftsController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRoot.h"
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRootHandle.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IGiftResponse.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Gifts {
namespace {

namespace Commands = GameSave::General::Commands;
using OnlinePlay::GiftModel;
using Command = std::shared_ptr<GameSave::IGameSaveCommand>;

// The four built-in resources each have their own command and need no id; the rest are credited by
// id. Classify passes only kinds that ResolveResourceReward returned, so Item and None do not
// reach the default branch.
Command ResourceCommand(GiftsController::ResourceTypeEnum kind, const std::string& id, int32_t amount) {
    using Kind = GiftsController::ResourceTypeEnum;
    switch (kind) {
        case Kind::Gem:
            return std::make_shared<Commands::AddGemsCommand>(amount);
        case Kind::Money:
            return std::make_shared<Commands::AddCoinsCommand>(amount);
        case Kind::Energy:
            return std::make_shared<Commands::AddEnergyCommand>(amount);
        case Kind::Exp:
            return std::make_shared<Commands::AddExperienceCommand>(amount);
        default:
            return std::make_shared<Commands::PlayerResources::AddPlayerResourcesCommand>(id, amount);
    }
}

}  // namespace

GiftsController::GiftsController(
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Platform::Di::Lazy<Board::IItemManager> itemManager)
    : onlinePlayController(std::move(onlinePlayController)),
      gameSaveController(std::move(gameSaveController)),
      applicationFlowController(std::move(applicationFlowController)),
      uiRootController(std::move(uiRootController)),
      itemSettingsAggregate(std::move(itemSettingsAggregate)),
      itemManager(std::move(itemManager)) {
    // Starts out completed, so a Handle call before the first ApplyGifts does not wait for a fetch
    // nobody started.
    fetched_.TrySetResult();
    // The parameters have the members' names and are already moved from, so without `this->` the
    // check would see empty pointers. The item manager is left out because it is resolved late and
    // may be absent.
    if (!this->onlinePlayController || !this->gameSaveController || !this->applicationFlowController ||
        !this->uiRootController || !this->itemSettingsAggregate) {
        throw std::invalid_argument("GiftsController is missing a service");
    }
}

GiftsController::~GiftsController() = default;

void GiftsController::Initialize() {
    // Cannot move into the constructor: shared_from_this works only once a shared_ptr owns the
    // object.
    applicationFlowController->RegisterIdleHandler(shared_from_this());
}

void GiftsController::Dispose() {
    // Needs a living shared owner as well, so it cannot be left to the destructor.
    applicationFlowController->UnRegisterIdleHandler(shared_from_this());
}

Platform::Async::Task<> GiftsController::ApplyGifts(Platform::Async::CancellationToken ct) {
    gifts.clear();
    const Platform::Async::TaskCompletionSource<> fetched;
    // Replaced before the request starts, so a Handle call during the fetch finds an unfinished
    // task to wait on. The local copy lets this call complete its own source even if a later call
    // replaces the member.
    fetched_ = fetched;
    const auto fetch = GetGifts(std::move(ct));
    std::exception_ptr canceled;
    try {
        const std::vector<GiftModel> received = co_await fetch;
        gifts.insert(gifts.end(), received.begin(), received.end());
    } catch (const Platform::Async::OperationCanceledException&) {
        // Kept until fetched is completed below; rethrowing here would leave a waiting Handle
        // stuck. The other failures caught here end in a warning and an empty list.
        canceled = std::current_exception();
    } catch (const Platform::Services::GameServer::ServerUnavailableException&) {
        // Said once already by the connection; the gifts wait on the server for the next start.
        TWDebug::LogWarning("The server's gifts could not be fetched: no game server");
    } catch (const std::exception& e) {
        // A failed call is no reason to stop the game either.
        TWDebug::LogWarning(std::string("The server's gifts could not be fetched: ") + e.what());
    }
    fetched.TrySetResult();
    if (canceled) {
        std::rethrow_exception(canceled);
    }
}

Platform::Async::Task<> GiftsController::Handle(Platform::Async::CancellationToken ct) {
    // The board is idle for the first time while the start sequence still fetches: the gifts are
    // granted at this idle point once they are there.
    if (const auto fetching = fetched_.GetTask(); !fetching.IsCompleted()) {
        co_await fetching;
    }
    if (gifts.empty()) {
        co_return;
    }
    // ShowGiftingUI gets its own copy of the list. The member is cleared only after it has
    // finished, so later idle calls return early; if it throws, the list stays for the next idle
    // call.
    const auto shown = ShowGiftingUI(std::move(ct), gifts);
    co_await shown;
    gifts.clear();
}

Platform::Async::Task<std::vector<GiftModel>> GiftsController::GetGifts(
    Platform::Async::CancellationToken ct) {
    const auto request = onlinePlayController->GetGifts(std::move(ct));
    const auto answer = co_await request;
    // An empty answer and a null response both become an empty list, which Handle treats as
    // nothing to do.
    co_return answer
        .Map([](const std::shared_ptr<const OnlinePlay::IGiftResponse>& response) {
            return response ? response->Gifts() : std::vector<GiftModel>();
        })
        .GetOrElse(std::vector<GiftModel>());
}

Platform::Async::Task<std::vector<GiftModel>> GiftsController::ConsumeGifts(
    Platform::Async::CancellationToken ct) {
    return onlinePlayController->ConsumeGifts(std::move(ct));
}

// Names are matched exactly, including case, while the two prefixes accept whatever follows them.
// Anything else throws, which Classify turns into a refusal with a message.
GiftsController::ResourceTypeEnum GiftsController::ResolveResourceReward(const std::string& identifier) {
    if (identifier == "Gems") {
        return ResourceTypeEnum::Gem;
    }
    if (identifier == "Coins") {
        return ResourceTypeEnum::Money;
    }
    if (identifier == "Energy") {
        return ResourceTypeEnum::Energy;
    }
    if (identifier == "Experience") {
        return ResourceTypeEnum::Exp;
    }
    if (identifier.starts_with("CUR_") || identifier.starts_with("RES_")) {
        return ResourceTypeEnum::Res;
    }
    throw std::invalid_argument("Unexpected identifier: " + identifier);
}

// Turns one gift into a row for the window plus the commands that credit it, without changing any
// state, which is why ShowGiftingUI can run it twice. An empty option means refused, with the
// reason in `problem`; a grant without commands is shown but credits nothing.
Tarnwick::Common::Option<GiftsController::Grant> GiftsController::Classify(const GiftModel& gift,
                                                                           std::string& problem) const {
    const bool isResource = gift.Type == GiftModel::Types::RESOURCE;
    const bool isItem = gift.Type == GiftModel::Types::ITEM;
    if (!isResource && !isItem) {
        problem = "Unexpected gift type: " + gift.Type;
        return {};
    }
    Grant grant;
    grant.row = RewardWithId(gift.Id, gift.Amount, ResourceTypeEnum::None);
    if (gift.Id.empty()) {
        // Listed as the server sent it; there is nothing to credit.
        return grant;
    }
    // Zero passes: a resource then gets a command with amount 0, an item gets a row but no
    // command.
    if (gift.Amount < 0) {
        problem = "Negative gift amount: " + std::to_string(gift.Amount);
        return {};
    }
    if (isResource) {
        try {
            grant.row.resourceType = ResolveResourceReward(gift.Id);
        } catch (const std::invalid_argument& e) {
            problem = e.what();
            return {};
        }
        grant.commands.push_back(ResourceCommand(grant.row.resourceType, gift.Id, gift.Amount));
        return grant;
    }
    if (!itemSettingsAggregate->DoesItemExist(gift.Id)) {
        problem = "Unexpected identifier: " + gift.Id;
        return {};
    }
    grant.row.resourceType = ResourceTypeEnum::Item;
    // An item is credited one copy per command, so an amount of 3 adds three gift commands but
    // still a single row.
    for (int32_t copy = 0; copy < gift.Amount; ++copy) {
        grant.commands.push_back(std::make_shared<Commands::GiftBox::AddGiftCommand>(gift.Id, false));
    }
    return grant;
}

Platform::Async::Task<> GiftsController::ShowGiftingUI(Platform::Async::CancellationToken ct,
                                                       std::vector<GiftModel> gifts) {
    // Said once, before anything is taken: these stay out of the grant.
    for (const auto& gift : gifts) {
        std::string problem;
        // This pass over the fetched gifts is only for the warnings; its grants are thrown away.
        if (!Classify(gift, problem).HasValue()) {
            TWDebug::LogWarning(problem);
        }
    }
    // From here on the answer to this call counts, not the fetched list, so only what the server
    // hands over now is credited. If the call throws, the save has not been touched.
    const auto consume = ConsumeGifts(ct);
    const std::vector<GiftModel> taken = co_await consume;

    std::vector<RewardWithId> rows;
    std::vector<Command> commands;
    for (const auto& gift : taken) {
        std::string problem;
        // Runs once for an accepted gift and not at all for a refused one.
        for (auto& grant : Classify(gift, problem)) {
            rows.push_back(grant.row);
            commands.insert(commands.end(), grant.commands.begin(), grant.commands.end());
        }
    }
    // Gifts that are only listed bring no commands, and then the save is left alone.
    if (!commands.empty()) {
        // All commands go in through one ModifySave call instead of one call per gift.
        Commands::CompositeSaveCommand grant(std::move(commands));
        if (!gameSaveController->ModifySave(grant, true)) {
            TWDebug::LogError("The server's gifts were taken but the save refused them");
        }
        // Done before the window opens, so the credit does not depend on how or when the player
        // closes it.
        gameSaveController->Save(true);
    }
    if (!rows.empty()) {
        const auto handle = uiRootController->ShowUI<UI::GiftsRewardsUIRoot>(
            std::make_shared<UI::GiftsRewardsUIRootHandle>(std::move(rows)), ct, {}, true);
        const auto closed = handle->OnComplete();
        // Handle finishes only after the window has closed, since it awaits this method.
        co_await closed;
    }
    // The board is resolved only now and may not exist; the gifts are in the save either way.
    if (const auto board = itemManager.TryValue()) {
        board->LoadCurrentGiftVisual();
    }
}

}  // namespace Tarnwick::Quillmoor::Gifts
