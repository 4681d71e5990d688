/*
 * Keeps the refusal rows in step with the latest name check. The list holds references that test
 * false once their row is destroyed, whether this view deleted it or the row removed itself. Such
 * emptied references stay in the list until the next UpdateView, so code that walks it has to test
 * them or clean up first.
 */
#include "Quillmoor/PlayerProfile/UI/DeclineReasonView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonPresenter.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Works as a difference: with rows A and B shown and reasons B and C given, A is deleted, B is
// kept as it is and C is created. Keeping B avoids rebuilding a row that is still right.
void DeclineReasonView::UpdateView(const std::vector<NameDeclineReasonType>& reasons) {
    // Has to come first, since the loop below reads Type() through each reference without testing
    // it.
    CleanOldDeletedOnes();
    for (const auto& presenter : *_presenters) {
        if (std::find(reasons.begin(), reasons.end(), presenter->Type()) == reasons.end()) {
            // This empties the reference but does not erase it, so the loop's iterators stay
            // valid; the search below therefore tests each reference before use.
            DeletePresenter(presenter);
        }
    }
    for (const auto reason : reasons) {
        const bool shown = std::any_of(_presenters->begin(), _presenters->end(), [&](const auto& presenter) {
            return presenter && presenter->Type() == reason;
        });
        if (!shown) {
            CreateDeclineReasonPresenter(reason, false);
        }
    }
}

void DeclineReasonView::SetUpFading(NameDeclineReasonType reason) {
    CreateDeclineReasonPresenter(reason, true);
}

void DeclineReasonView::ClearAll() {
    // Walks the list without cleaning it first, which works because DeletePresenter ignores
    // emptied references. Fading rows survive this call and finish their animation.
    for (const auto& presenter : *_presenters) {
        DeletePresenter(presenter);
    }
}

DeclineReasonPresenter& DeclineReasonView::CreateDeclineReasonPresenter(NameDeclineReasonType reason,
                                                                        bool fading) {
    // A missing template is a setup error and is thrown before any row exists, so the list stays
    // unchanged.
    if (!DeclineReasonPresenterTemplate) {
        throw std::logic_error("DeclineReasonView needs its row template");
    }
    auto* row = Platform::Engine::Object::Instantiate(*DeclineReasonPresenterTemplate, &GetTransform());
    row->GetGameObject().SetName(std::string("Reason_") + PlayerProfileTypeDefitions::ToString(reason));
    row->GetGameObject().SetActive(true);
    // The newest row shows first.
    row->GetTransform().SetAsFirstSibling();
    row->Set(reason, fading);
    _presenters->emplace_back(row);
    return *row;
}

void DeclineReasonView::DeletePresenter(
    const Platform::Engine::ObjectRef<DeclineReasonPresenter>& presenter) {
    // A row that removes itself finishes its animation.
    if (presenter && !presenter->SelfDestructing()) {
        // At once, so a check in the same frame no longer finds the row.
        Platform::Engine::Object::DestroyImmediate(&presenter->GetGameObject());
    }
}

void DeclineReasonView::CleanOldDeletedOnes() {
    std::erase_if(*_presenters, [](const auto& presenter) { return !presenter; });
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
