/*
 * Lets automation scripts open the teams confirmation screens and read back how they ended. Show
 * creates a handle, gives it to the UI root controller and keeps two things: the handle, to tell
 * whether the screen is still open, and a function that reads its answer. Dump uses both, so it
 * reports on the latest screen shown. Initialize registers the two commands and Dispose withdraws
 * them.
 */
#include "Quillmoor/Teams/UI/TeamsConfirmCommand.h"

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Teams/UI/TeamsLeaveConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberKickConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberPromoteConfirmationUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Json::JsonValue;

// The answer of a confirmation once it has one.
template <class THandle>
std::function<JsonValue()> ConfirmationResult(const std::shared_ptr<THandle>& handle) {
    // Owns a share of the handle, so the answer can still be read after the screen has closed. It
    // looks anew on each call: null while waiting and also after a cancelled or failed wait, then
    // OK or CANCEL.
    return [handle] {
        const auto result = handle->OnResult();
        if (!result.IsCompletedSuccessfully()) {
            return JsonValue();
        }
        return JsonValue(result.Result() == TeamsConfirmationPopupUIResult::OK ? "OK" : "CANCEL");
    };
}

}  // namespace

TeamsConfirmCommand::TeamsConfirmCommand(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots)
    : uiRoots_(std::move(uiRoots)) {}

// The registered callbacks hold a bare this, so they have to be withdrawn before the object goes
// away.
TeamsConfirmCommand::~TeamsConfirmCommand() {
    Dispose();
}

void TeamsConfirmCommand::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The 1 and 2 bound the argument count: the screen's name and an optional KEY. With at least
    // one argument, args.front() in the failure message is valid.
    registry.Register(ShowCommandName,
                      "teams-confirm leave|leave-leader|kick|promote|leave-while-leader|logo [KEY]", 1, 2,
                      [this](Platform::Automation::ScriptContext& /*context*/,
                             const Platform::Automation::ScriptLine& line) {
                          if (!Show(line.args)) {
                              throw Platform::Automation::ScriptFailure(
                                  2, "teams-confirm: no such screen: " + line.args.front());
                          }
                          // Completed at once, so the script goes on while the screen is open and
                          // can drive it with its next commands.
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
    dump_ = registry.RegisterDump(DumpCommandName, [this] { return Dump(); });
}

void TeamsConfirmCommand::Dispose() {
    // Cancels the token that was given to the screens shown from here.
    lifetime_.Cancel();
    dump_.Dispose();
    // Clears the flag as it reads it, so a Dispose followed by the destructor unregisters once,
    // and without Initialize not at all.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(ShowCommandName);
    }
}

bool TeamsConfirmCommand::Show(const std::vector<std::string>& args) {
    // The conditional makes a temporary string in both cases, and the reference keeps it alive to
    // the end of the method. No arguments give an empty kind, which matches no screen.
    const std::string& kind = args.empty() ? std::string() : args.front();
    const auto ct = lifetime_.Token();
    if (kind == "leave" || kind == "leave-leader") {
        // One screen serves both words; the flag is true for leave-leader.
        auto handle = std::make_shared<TeamsLeaveConfirmationUIHandle>(kind == "leave-leader");
        uiRoots_->ShowUI<TeamsLeaveConfirmationUIRoot>(handle, ct, {}, true);
        // Must come before the next line, which moves the handle away.
        result_ = ConfirmationResult(handle);
        shown_ = std::move(handle);
    } else if (kind == "kick") {
        auto handle = std::make_shared<TeamsMemberKickConfirmationUIHandle>();
        uiRoots_->ShowUI<TeamsMemberKickConfirmationUIRoot>(handle, ct, {}, true);
        result_ = ConfirmationResult(handle);
        shown_ = std::move(handle);
    } else if (kind == "promote") {
        auto handle = std::make_shared<TeamsMemberPromoteConfirmationUIHandle>();
        uiRoots_->ShowUI<TeamsMemberPromoteConfirmationUIRoot>(handle, ct, {}, true);
        result_ = ConfirmationResult(handle);
        shown_ = std::move(handle);
    } else if (kind == "logo") {
        auto handle = std::make_shared<TeamsLogoSpritePickerUIHandle>();
        // The optional KEY preselects a logo; without it the handle keeps its own default.
        if (args.size() > 1) {
            handle->Selection = args[1];
        }
        uiRoots_->ShowUI<TeamsLogoSpritePickerUIRoot>(handle, ct, {}, true);
        result_ = [handle] {
            const auto result = handle->OnResult();
            if (!result.IsCompletedSuccessfully()) {
                return JsonValue();
            }
            // A picker that completed without a selection gives null, the same as one still open.
            return result.Result().Selection.Match([](const std::string& key) { return JsonValue(key); },
                                                   [] { return JsonValue(); });
        };
        shown_ = std::move(handle);
    } else if (kind == "leave-while-leader") {
        shown_ = TeamsLeaveWhileLeaderUIRoot::Show(*uiRoots_, ct);
        // This screen has no answer to report, so the dump shows null for it even after it closes.
        // Setting the function also drops the one of the screen before.
        result_ = [] { return JsonValue(); };
    } else {
        // Leaves the last handle and its reader as they were, so a dump after an unknown name
        // still reports the earlier screen.
        return false;
    }
    return true;
}

std::string TeamsConfirmCommand::Dump() const {
    JsonValue dump = JsonValue::object();
    // False before the first Show and once the handle has completed, however it ended.
    dump["open"] = shown_ != nullptr && !shown_->OnComplete().IsCompleted();
    // Empty until the first Show, and calling an empty std::function would throw.
    dump["result"] = result_ ? result_() : JsonValue();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Teams
