/*
 * Fills a row by passing each tag to its chip's two-argument Setup, with one set of display
 * settings shared by the whole row.
 */
#pragma once

#include <memory>

#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

// A read-only row of tag chips, each drawn with the row's display settings.
class TeamsTagsCollectionPresenter final
    : public UI::CollectionPresenter<std::shared_ptr<const ITeamsTagConfig>, TeamsTagPresenter> {
public:
    TeamsTagsCollectionPresenter() = default;
    TeamsTagsCollectionPresenter(const TeamsTagsCollectionPresenter&) = default;

    // Read while the chips are being set up, so set it before Populate; a later change does not
    // repaint chips by itself.
    TeamsTagPresenter::DisplayParams DisplayParams;

    void Populate(const TeamsTagList& tags) {
        UI::CollectionPresenter<std::shared_ptr<const ITeamsTagConfig>, TeamsTagPresenter>::Populate(
            tags, [this](TeamsTagPresenter& chip, const std::shared_ptr<const ITeamsTagConfig>& tag) {
                chip.Setup(tag, DisplayParams);
            });
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
