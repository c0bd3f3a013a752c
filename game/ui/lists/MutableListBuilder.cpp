/*
 * Keeps a list of entry builders and mirrors edits to it into the scroll content once the view
 * exists. Before that, edits only change the vector, and Show later turns the entries into objects
 * through CreateChild. The shared counter created marks how far into the vector that has gone:
 * entries at or beyond it have not been processed yet. The editing methods use it to decide
 * whether the content must be touched as well.
 */
#include "game/ui/lists/MutableListBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefabId.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/EndlessScroll.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

void MutableListBuilder::Init(Template viewPrefab) {
    UIListBuilder::Init(std::move(viewPrefab));
    builders.clear();
    // Reset together with the vector, so that CreateChild starts again from the first entry.
    created = 0;
}

engine::RectTransform* MutableListBuilder::content() const {
    ScrollController* sc = FindScrollController();
    return sc ? sc->content() : nullptr;
}

void MutableListBuilder::PrepareLine(ScrollController* sc, bool infinity) {
    // FitAcross reads viewPadding without a check, and a LayoutController places nothing until it
    // has padding, so an unset value becomes the default here.
    if (!viewPadding) viewPadding = engine::RectOffset();
    if (!infinity) return;
    barHide = true;
    EndlessScroll::TurnOn(sc);
}

void MutableListBuilder::FitAcross(engine::RectTransform* c, float acrossView, bool vertical) const {
    const engine::RectOffset pad = *viewPadding;
    // For a vertical list in a view 300 wide with 20 of horizontal padding in total, the content
    // becomes 280 wide. Padding larger than the view gives 0.
    const float inside = acrossView - static_cast<float>(vertical ? pad.horizontal() : pad.vertical());
    c->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical,
                                 std::max(inside, 0.0f));
}

bool MutableListBuilder::ViewActive() const {
    const engine::GameObject* view = go.get();
    // Tests the whole parent chain, so a view under an inactive parent counts as inactive too.
    return view && view->activeInHierarchy();
}

void MutableListBuilder::ChildrenChanged() {
    if (!ViewActive()) return;
    if (ScrollController* sc = FindScrollController()) sc->ResetLayout();
}

void MutableListBuilder::ShowEntryAt(const std::shared_ptr<UIBuilder>& builder, int index) {
    engine::RectTransform* c = content();
    if (!builder || !c) return;
    builder->SetParent(c);
    engine::GameObject* made = builder->Show();
    if (!made) return;
    made->SetActive(childActive);
    // Layouts place children in sibling order, so the new object has to stand at its entry's index
    // to appear in the right place.
    made->transform()->SetSiblingIndex(index);
}

void MutableListBuilder::SetBuilder(int index, std::shared_ptr<UIBuilder> builder) {
    if (index < 0 || index >= GetBuilderCount()) return;
    builders[static_cast<std::size_t>(index)] = builder;
    // Without a view, or for an entry not processed yet, storing the builder is enough:
    // CreateChild will pick it up.
    if (!go || index >= created) return;
    if (engine::RectTransform* c = content(); c && index < c->childCount()) {
        // Out of the content first, so that the layout below no longer
        // sees it while its destruction waits for the end of the frame.
        engine::Transform* old = c->GetChild(index);
        old->SetParent(nullptr, false);
        engine::Object::Destroy(old->gameObject());
    }
    ShowEntryAt(builder, index);
    ChildrenChanged();
}

void MutableListBuilder::InsertBuilder(int index, std::shared_ptr<UIBuilder> builder) {
    // An index outside the range is moved to the nearest end instead of being refused as in
    // SetBuilder: with 3 entries, -1 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, GetBuilderCount());
    builders.insert(builders.begin() + index, builder);
    if (!go || index >= created) return;
    ShowEntryAt(builder, index);
    ++created;
    ChildrenChanged();
}

void MutableListBuilder::AppendBuilder(std::shared_ptr<UIBuilder> builder) {
    builders.push_back(builder);
    if (!go) return;
    if (engine::RectTransform* c = content()) ShowEntryAt(builder, c->childCount());
    // Counts the entry as processed, so that a later CreateChild does not build it a second time.
    ++created;
    ChildrenChanged();
}

bool MutableListBuilder::RemoveBuilder(int index) {
    if (index < 0 || index >= GetBuilderCount()) return false;
    builders.erase(builders.begin() + index);
    if (!go || index >= created) return true;
    if (engine::RectTransform* c = content(); c && index < c->childCount()) {
        engine::Transform* old = c->GetChild(index);
        // Detached at once for the same reason as in SetBuilder; the children after it move down
        // one index immediately.
        old->SetParent(nullptr, false);
        engine::Object::Destroy(old->gameObject());
    }
    if (ViewActive()) {
        if (ScrollController* sc = FindScrollController()) sc->ResetLayout();
    }
    // The entries behind the removed one moved down by one, so the mark moves with them: with 5
    // processed, removing one leaves 4, and the next new entry is still picked up.
    --created;
    return true;
}

bool MutableListBuilder::RemoveBuilder(const std::shared_ptr<UIBuilder>& builder) {
    // Compares pointers and takes the first match, so a builder listed twice loses only its
    // earlier entry.
    auto it = std::find(builders.begin(), builders.end(), builder);
    if (it == builders.end()) return false;
    return RemoveBuilder(static_cast<int>(it - builders.begin()));
}

const std::shared_ptr<UIBuilder>& MutableListBuilder::GetBuilder(int index) const {
    // Throws where the editing methods ignore a bad index, since there is no entry to refer to.
    // The returned reference points into the vector, so it must not be kept across an insertion, a
    // removal or Init.
    if (index < 0 || index >= GetBuilderCount()) throw std::out_of_range("MutableListBuilder::GetBuilder: no entry there");
    return builders[static_cast<std::size_t>(index)];
}

void MutableListBuilder::CreateChild(engine::RectTransform* c) {
    if (!c) return;
    // Resumes at the first unprocessed entry, so a repeated call adds only what is new. A null
    // entry is counted but makes no object.
    for (; created < GetBuilderCount(); ++created) {
        const std::shared_ptr<UIBuilder>& builder = builders[static_cast<std::size_t>(created)];
        if (!builder) continue;
        builder->SetParent(c);
        builder->Show();
    }
}

engine::GameObject* MutableListBuilder::Show() {
    // Without a template or a view it returns null before any entry is processed, so created stays
    // as it was. The view has to come first because content() is looked up through it.
    if (!UseTemplateOr(PrefabId::DefaultScrollView)) return nullptr;
    if (!UIBuilder::Show()) return nullptr;
    CreateChild(content());
    SetList();
    return go.get();
}

std::shared_ptr<UIBuilder> MutableListBuilder::MakeText(const std::string& text, bool localize) const {
    auto builder = std::make_shared<TextBuilder>(text, localize);
    builder->SetSize(100.0f, 100.0f);
    return builder;
}

std::shared_ptr<UIBuilder> MutableListBuilder::MakeText(const LocalizationHash& hash) const {
    auto builder = std::make_shared<TextBuilder>(hash);
    builder->SetSize(100.0f, 100.0f);
    return builder;
}

std::shared_ptr<UIBuilder> MutableListBuilder::MakeImage(const std::string& spritePath) const {
    auto builder = std::make_shared<ImageBuilder>(spritePath, false);
    builder->SetSizeBySprite();
    return builder;
}

std::shared_ptr<UIBuilder> MutableListBuilder::MakeButton(std::optional<std::string> image, const std::string& label,
                                                          bool localize, int fontSize,
                                                          ButtonBuilder::ClickAction action) const {
    auto builder = std::make_shared<ButtonBuilder>();
    // No image leaves the builder's own default in place. The image is set before the size, which
    // is taken from the sprite.
    if (image) builder->SetImage(*image);
    builder->SetSizeBySprite();
    // An empty label skips SetLabel altogether, so localize, fontSize and enableLabelWrap then
    // have no effect.
    if (!label.empty()) {
        builder->SetLabel(label, localize, fontSize,
                          enableLabelWrap ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow);
    }
    builder->SetAction(std::move(action));
    return builder;
}

}  // namespace LocalApplication
