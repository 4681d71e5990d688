#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// The form of every sub-save command base: makes sure the sub-save exists (creating a default one when
// absent), then hands it to the command's change. `Getter` and `Setter` are the document's property pair.
template <class TSubSave, auto Getter, auto Setter>
class SubSaveCommandBase : public PlayerSaveCommandBase {
public:
    // The sub-save's Execute below is an overload of the save's, not a replacement.
    using PlayerSaveCommandBase::Execute;

protected:
    void ExecuteOnSave(PlayerSave& save) final {
        const std::shared_ptr<TSubSave> subSave = Initialize<PlayerSave, TSubSave>(save, Getter, Setter);
        Execute(*subSave);
    }

    virtual void Execute(TSubSave& subSave) = 0;
};

// The same rule one level down: a base over a sub-save command base that makes sure a member record of the
// sub-save exists, then hands the record to the command's change. `Getter` and `Setter` are the sub-save's
// property pair for the record (an Option of a shared record each way).
template <class TSubSaveBase, class TSubSave, class TRecord, auto Getter, auto Setter>
class NestedSaveCommandBase : public TSubSaveBase {
public:
    using TSubSaveBase::Execute;

protected:
    void Execute(TSubSave& subSave) final {
        const std::shared_ptr<TRecord> record =
            PlayerSaveCommandBase::Initialize<TSubSave, TRecord>(subSave, Getter, Setter);
        Execute(*record);
    }

    virtual void Execute(TRecord& record) = 0;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
