/*
 * Builds the board's object tree under the canvas and has it filled with cells. Build nests the
 * scroller and its content inside the view, then gives each board a page with layers of its own.
 * The generator is created before the pages because its settings decide how many there are, and it
 * runs last because it works on the finished list of boards.
 */
#include "Quillmoor/Board/BoardSceneBuilder.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/BoardsScrollSnap.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/ItemVisualGenerator.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Platform::Engine::GameObject;
using Platform::Ui::RectTransform;

// Distances are measured from the parent's left and top edges, so a larger top lies lower down.
RectTransform& Place(GameObject& object, float left, float top, float width, float height) {
    auto& rect = object.GetOrAddComponent<RectTransform>();
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, width);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
    return rect;
}

GameObject& Layer(const std::string& name, GameObject& parent, float width, float height) {
    auto* layer = GameObject::Create(name, &parent.GetTransform());
    Place(*layer, 0, 0, width, height);
    return *layer;
}

}  // namespace

BoardSceneBuilder::Objects BoardSceneBuilder::Build(Platform::Engine::Transform& canvas) {
    Objects objects;
    auto* root = GameObject::Create("BoardsCollectionView", &canvas);
    Place(*root, ViewLeft, ViewTop, ViewWidth, ViewHeight);
    objects.boards = &root->AddComponent<BoardsCollectionView>();

    auto& pages = Layer("BoardsScrollSnap", *root, ViewWidth, ViewHeight);
    objects.scroller = &pages.AddComponent<BoardsScrollSnap>();
    auto& content = Layer("Content", pages, ViewWidth, ViewHeight);
    // Content has a rect to fetch because Layer ran Place on it.
    objects.scroller->Content = content.GetComponent<RectTransform>();
    objects.scroller->PageWidth = PageWidth;

    auto* generatorObject = GameObject::Create("ContentGenerator", &root->GetTransform());
    objects.generator = &generatorObject->AddComponent<ContentGenerator>();
    objects.iconGenerator = &generatorObject->AddComponent<ItemVisualGenerator>();
    // The count is needed before the pages are made, so the settings are loaded here if the
    // generator has none yet.
    if (objects.generator->BoardsCount() == 0) {
        objects.generator->LoadSettings();
    }

    // Two pages are made if the count is still zero after loading.
    const int boardCount = objects.generator->BoardsCount() > 0 ? objects.generator->BoardsCount() : 2;
    objects.scroller->PageCount = boardCount;
    for (int i = 0; i < boardCount; ++i) {
        auto* boardObject = GameObject::Create("Board" + std::to_string(i), &content.GetTransform());
        // Pages start 1080 apart but are only 980 wide, which leaves a gap of 100: page 0 covers 0
        // to 980 and page 1 begins at 1080.
        Place(*boardObject, PageWidth * static_cast<float>(i), 0, ViewWidth, ViewHeight);
        auto& board = boardObject->AddComponent<BoardView>();
        board.TilesParent = &Layer("Tiles", *boardObject, ViewWidth, ViewHeight).GetTransform();
        board.ItemsParent = &Layer("Items", *boardObject, ViewWidth, ViewHeight).GetTransform();
        board.AreasParent = &Layer("Areas", *boardObject, ViewWidth, ViewHeight).GetTransform();
        board.CloudsParent = &Layer("Clouds", *boardObject, ViewWidth, ViewHeight).GetTransform();
        // Boards are added in index order, so a board's place in the list is its board index.
        objects.boards->Boards.push_back(&board);
    }
    objects.generator->Generate(*objects.boards, *objects.iconGenerator);
    return objects;
}

}  // namespace Tarnwick::Quillmoor::Board
