/*
 * Fills a grid with one entry per distinct catalog key and tracks which key is chosen. Init stores
 * the selection and populates the grid, HandleEntryCreated wires up each entry, and clicks come
 * back through HandleEntryClicked. PickSpriteKey waits for the confirm button and returns the key
 * chosen by then.
 */
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"

#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerCollectionPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"

namespace Tarnwick::Quillmoor::UI {

void SpritePickerPresenter::Init(const Common::Option<std::string>& selection) {
    if (!Catalog || !CollectionPresenter) {
        throw std::logic_error("SpritePickerPresenter needs its Catalog and CollectionPresenter");
    }
    // Set before Populate, since HandleEntryCreated reads it to decide each highlight.
    selectedKey = selection;
    presenters->clear();
    clicks_->clear();
    std::vector<SpriteCatalog::KeyValuePair> entries;
    std::unordered_set<std::string> seen;
    for (const auto& pair : Catalog->GetEnumerator()) {
        // The insert succeeds for a first occurrence only: keys A, B, A give entries A and B, with
        // A's first sprite. The comparison is exact, so "Gold" and "gold" both show.
        if (seen.insert(pair.first).second) {
            entries.push_back(pair);
        }
    }
    CollectionPresenter->Populate(
        entries, [this](SpritePickerEntryPresenter& presenter, const SpriteCatalog::KeyValuePair& context) {
            HandleEntryCreated(presenter, context);
        });
}

void SpritePickerPresenter::HandleEntryCreated(SpritePickerEntryPresenter& presenter,
                                               const SpriteCatalog::KeyValuePair& context) {
    const std::string& key = context.first;
    presenter.GetGameObject().SetName("Entry_" + key);
    presenter.Setup(context.second,
                    selectedKey.Exists([&](const std::string& selected) { return selected == key; }));
    (*presenters)[key] = &presenter;
    // The key is captured by copy, because the handler outlives the context reference.
    clicks_->push_back(presenter.OnClick().Subscribe([this, key] { HandleEntryClicked(key); }));
    if (onEntryCreated_->Count() > 0) {
        onEntryCreated_->Invoke(context, presenter.GetGameObject(), presenter);
    }
}

void SpritePickerPresenter::HandleEntryClicked(const std::string& key) {
    // The old highlight goes off before the key is replaced. Tapping the chosen entry again turns
    // it off and on, so it stays highlighted.
    selectedKey.MatchSome([this](const std::string& previous) {
        if (SpritePickerEntryPresenter* entry = FindPresenter(previous)) {
            entry->OnSelectionChanged(false);
        }
    });
    selectedKey = key;
    if (SpritePickerEntryPresenter* entry = FindPresenter(key)) {
        entry->OnSelectionChanged(true);
    }
}

Platform::Async::Task<Common::Option<std::string>> SpritePickerPresenter::PickSpriteKey(
    Common::Option<std::string> selected, Platform::Async::CancellationToken ct) {
    if (!ConfirmButton) {
        throw std::logic_error("SpritePickerPresenter needs its ConfirmButton");
    }
    // Moves no highlight; the entries show this choice only if Init was given the same one.
    selectedKey = std::move(selected);
    const Platform::Engine::ObjectRef<SpritePickerPresenter> self(this);
    co_await ConfirmButton->OnClickAsync(ct);
    // The picker may be destroyed during the wait; the task then ends without a key instead of
    // reading a member of a dead object.
    if (!self) {
        co_return Common::Option<std::string>();
    }
    co_return selectedKey;
}

SpritePickerEntryPresenter* SpritePickerPresenter::FindPresenter(const std::string& key) const {
    const auto found = presenters->find(key);
    return found == presenters->end() ? nullptr : found->second.Get();
}

}  // namespace Tarnwick::Quillmoor::UI
