/*
 * Pushes item lists into a collection presenter and checks the icons it makes and what its
 * listeners hear. The fixture gives the presenter an inactive icon with a recording component as
 * its template, so the ids an icon has loaded tell which item it stands for. A test calls
 * HandleCollectionChanged, then reads the children back through a helper that first lets a frame
 * run, since the icons of the previous list are only gone after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemUITestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Items/UI/ItemCollectionPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Items::UI {
namespace {

using Platform::Engine::GameObject;
using Tests::Define;
using Tests::RecordingItemPresenter;

class ItemCollectionPresenterTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        icon_ = GameObject::Create("Icon", &Root());
        icon_->AddComponent<RecordingItemPresenter>();
        // The template is inactive while Shown expects active children, so the presenter has to
        // switch its copies on.
        icon_->SetActive(false);
        presenter_ = &GameObject::Create("Rewards", &Root())->AddComponent<ItemCollectionPresenter>();
        presenter_->ItemTemplate = icon_;
    }

    // What each icon under `parent` shows, in sibling order; destruction waits for the frame's end.
    std::vector<std::string> Shown(const Platform::Engine::Transform& parent) {
        RunFrame();
        std::vector<std::string> shown;
        for (int index = 0; index < parent.ChildCount(); ++index) {
            const auto* icon = parent.GetChild(index)->GetGameObject().GetComponent<RecordingItemPresenter>();
            EXPECT_TRUE(parent.GetChild(index)->GetGameObject().ActiveSelf());
            for (const auto& id : icon->loaded) {
                shown.push_back(id);
            }
        }
        return shown;
    }

    GameObject* icon_ = nullptr;
    ItemCollectionPresenter* presenter_ = nullptr;
};

TEST_F(ItemCollectionPresenterTest, EachChangeReplacesTheIconsByOnePerItemInOrderAndTellsListeners) {
    std::vector<std::vector<std::string>> told;
    const auto subscription = presenter_->OnCollectionChanged().Subscribe(
        [&](const ItemCollectionPresenter::CreatedItems& created) {
            std::vector<std::string> ids;
            for (const auto* icon : created) {
                // Calling back() on an empty list is undefined, so this relies on the icons having
                // loaded their item before listeners are told.
                ids.push_back(icon->GetComponent<RecordingItemPresenter>()->loaded.back());
            }
            told.push_back(ids);
        });

    // Tool1 comes twice and must give two icons: entries are not merged by id.
    presenter_->HandleCollectionChanged(
        {Define("Tool1", "Tool", 1), Define("Plant2", "Plant", 2), Define("Tool1", "Tool", 1)});
    EXPECT_EQ(Shown(presenter_->GetTransform()), (std::vector<std::string>{"Tool1", "Plant2", "Tool1"}));

    presenter_->HandleCollectionChanged({Define("Cleaning3", "Cleaning", 3)});
    EXPECT_EQ(Shown(presenter_->GetTransform()), (std::vector<std::string>{"Cleaning3"}));
    EXPECT_EQ(presenter_->Items().size(), 1U);

    // An empty list clears the icons and is still announced, which is why the last entry in told
    // is empty.
    presenter_->HandleCollectionChanged({});
    EXPECT_TRUE(Shown(presenter_->GetTransform()).empty());
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"Tool1", "Plant2", "Tool1"}, {"Cleaning3"}, {}}));
}

TEST_F(ItemCollectionPresenterTest, AParentOverrideTakesTheIcons) {
    auto* tray = GameObject::Create("Tray", &Root());
    presenter_->ItemsParentOverride = &tray->GetTransform();

    // The icons go under the tray alone, so the presenter's own transform stays without children.
    presenter_->HandleCollectionChanged({Define("Tool2", "Tool", 2)});
    EXPECT_EQ(Shown(tray->GetTransform()), (std::vector<std::string>{"Tool2"}));
    EXPECT_EQ(presenter_->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::UI
