#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"

namespace Tarnwick::Quillmoor::GameSave {

// Base of the save's commands: runs the command's own change, then its chained commands in order (each
// with its own chain, depth first). A failure propagates unchanged; what ran before it stays done.
class PlayerSaveCommandBase : public IGameSaveCommand {
public:
    using CommandSequence = std::vector<std::shared_ptr<IGameSaveCommand>>;

    ~PlayerSaveCommandBase() override;

    void Execute(PlayerSave& save) final;

protected:
    PlayerSaveCommandBase();

    // The command's own change.
    virtual void ExecuteOnSave(PlayerSave& save) = 0;

    // The sequence object itself is kept and read anew at every run, so later changes of it count.
    // Throws std::invalid_argument for a null sequence or a null element.
    void SetChainedCommands(std::shared_ptr<const CommandSequence> commands);
    // Replaces any earlier chain with exactly this command.
    void SetChainedCommand(std::shared_ptr<IGameSaveCommand> command);

    // The record the getter finds on the owner, or a new default one stored through the setter first.
    // A record created here stays even if the command then fails or changes nothing.
    template <class TOwner, class TRecord, class Getter, class Setter>
    static std::shared_ptr<TRecord> Initialize(TOwner& owner, Getter&& getter, Setter&& setter) {
        std::shared_ptr<TRecord> existing =
            std::invoke(std::forward<Getter>(getter), owner).GetOrElse(nullptr);
        if (existing) {
            return existing;
        }
        auto created = std::make_shared<TRecord>();
        std::invoke(std::forward<Setter>(setter), owner, created);
        return created;
    }

private:
    std::shared_ptr<const CommandSequence> chainedCommands;
};

}  // namespace Tarnwick::Quillmoor::GameSave
