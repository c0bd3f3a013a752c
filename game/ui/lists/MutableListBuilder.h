#pragma once
// A short list that holds one child builder per entry and makes every entry
// as a real object in the scroll content (the help window's titles). Entries
// can be set, inserted, appended and removed before and after Show; after
// Show, an entry at an index below `created` changes the content at once,
// one at or past it only changes the list. Entries made after Show take
// `childActive` (shown, unless a caller turns it off).
//
// The convenience forms make a text, an image or a button entry. A button's
// action takes the pressed button or nothing.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/LocalizationHash.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/lists/UIListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

// A localize flag: only a real bool, so that a text literal is never taken
// for one.
template <typename B>
concept LocalizeFlag = std::same_as<B, bool>;

class MutableListBuilder : public UIListBuilder {
public:
    using UIBuilder::Show;

    bool childActive = true;
    int created = 0;
    bool enableLabelWrap = false;
    std::vector<std::shared_ptr<UIBuilder>> builders;

    void Init(Template viewPrefab) override;

    // An index outside the list is ignored.
    virtual void SetBuilder(int index, std::shared_ptr<UIBuilder> builder);
    // At index 0 to count (clamped).
    virtual void InsertBuilder(int index, std::shared_ptr<UIBuilder> builder);
    virtual void AppendBuilder(std::shared_ptr<UIBuilder> builder);
    // False for an index outside the list.
    virtual bool RemoveBuilder(int index);
    // False when the builder is not in the list.
    bool RemoveBuilder(const std::shared_ptr<UIBuilder>& builder);
    // The index must be valid (std::out_of_range otherwise).
    const std::shared_ptr<UIBuilder>& GetBuilder(int index) const;
    int GetBuilderCount() const { return static_cast<int>(builders.size()); }
    void SetLabelWordWrap(bool enable) { enableLabelWrap = enable; }

    // Shows the entries not made yet into content.
    void CreateChild(engine::RectTransform* content);
    // The view object; null when "DefaultScrollView" (or the given template)
    // is missing.
    engine::GameObject* Show() override;

    // Text entries: 100 x 100.
    void SetText(int index, const std::string& text, bool localize) { SetBuilder(index, MakeText(text, localize)); }
    void SetText(int index, const LocalizationHash& hash) { SetBuilder(index, MakeText(hash)); }
    void InsertText(int index, const std::string& text, bool localize) { InsertBuilder(index, MakeText(text, localize)); }
    void InsertText(int index, const LocalizationHash& hash) { InsertBuilder(index, MakeText(hash)); }
    void AppendText(const std::string& text, bool localize) { AppendBuilder(MakeText(text, localize)); }
    void AppendText(const LocalizationHash& hash) { AppendBuilder(MakeText(hash)); }
    // Image entries, sized by their sprite.
    void SetImage(int index, const std::string& spritePath) { SetBuilder(index, MakeImage(spritePath)); }
    void InsertImage(int index, const std::string& spritePath) { InsertBuilder(index, MakeImage(spritePath)); }
    void AppendImage(const std::string& spritePath) { AppendBuilder(MakeImage(spritePath)); }

    // Button entries. Set and Insert always localize the label.
    template <typename F>
    void SetButton(int index, const std::string& label, F action) {
        SetBuilder(index, MakeButton(std::nullopt, label, true, -1, Action(std::move(action))));
    }
    template <typename F>
    void SetButton(int index, const std::string& image, const std::string& label, F action) {
        SetBuilder(index, MakeButton(image, label, true, -1, Action(std::move(action))));
    }
    template <typename F>
    void SetButton(int index, const std::string& image, const std::string& label, int fontSize, F action) {
        SetBuilder(index, MakeButton(image, label, true, fontSize, Action(std::move(action))));
    }
    template <typename F>
    void SetButton(int index, const std::string& label, int fontSize, F action) {
        SetBuilder(index, MakeButton(std::nullopt, label, true, fontSize, Action(std::move(action))));
    }
    template <typename F>
    void InsertButton(int index, const std::string& label, F action) {
        InsertBuilder(index, MakeButton(std::nullopt, label, true, -1, Action(std::move(action))));
    }
    template <typename F>
    void InsertButton(int index, const std::string& image, const std::string& label, F action) {
        InsertBuilder(index, MakeButton(image, label, true, -1, Action(std::move(action))));
    }
    template <typename F>
    void InsertButton(int index, const std::string& image, const std::string& label, int fontSize, F action) {
        InsertBuilder(index, MakeButton(image, label, true, fontSize, Action(std::move(action))));
    }
    template <typename F>
    void InsertButton(int index, const std::string& label, int fontSize, F action) {
        InsertBuilder(index, MakeButton(std::nullopt, label, true, fontSize, Action(std::move(action))));
    }
    template <typename F>
    void AppendButton(const std::string& label, F action) {
        AppendButton(std::nullopt, label, true, -1, std::move(action));
    }
    template <LocalizeFlag B, typename F>
    void AppendButton(const std::string& label, B localize, F action) {
        AppendButton(std::nullopt, label, localize, -1, std::move(action));
    }
    template <typename F>
    void AppendButton(const std::string& image, const std::string& label, F action) {
        AppendButton(std::optional<std::string>(image), label, true, -1, std::move(action));
    }
    template <LocalizeFlag B, typename F>
    void AppendButton(const std::string& image, const std::string& label, B localize, F action) {
        AppendButton(std::optional<std::string>(image), label, localize, -1, std::move(action));
    }
    template <typename F>
    void AppendButton(const std::string& image, const std::string& label, int fontSize, F action) {
        AppendButton(std::optional<std::string>(image), label, true, fontSize, std::move(action));
    }
    template <typename F>
    void AppendButton(const std::string& label, int fontSize, F action) {
        AppendButton(std::nullopt, label, true, fontSize, std::move(action));
    }
    template <LocalizeFlag B, typename F>
    void AppendButton(const std::string& label, B localize, int fontSize, F action) {
        AppendButton(std::nullopt, label, localize, fontSize, std::move(action));
    }
    // The full form: a sprite (none: the button template's own), a label
    // when one is given, its localize flag and font size (above 0 only).
    template <LocalizeFlag B, typename F>
    void AppendButton(std::optional<std::string> image, const std::string& label, B localize, int fontSize, F action) {
        AppendBuilder(MakeButton(std::move(image), label, localize, fontSize, Action(std::move(action))));
    }
    template <typename F>
    void AppendButton(const std::string& image, const std::string& label, bool localize, int fontSize, F action) {
        AppendButton(std::optional<std::string>(image), label, localize, fontSize, std::move(action));
    }
    // The form with the flag before the label takes an action without
    // arguments only.
    template <LocalizeFlag B, std::invocable F>
    void AppendButton(const std::string& image, B localize, const std::string& label, int fontSize, F action) {
        AppendButton(std::optional<std::string>(image), label, localize, fontSize, std::move(action));
    }

protected:
    MutableListBuilder() = default;

    // The view is shown and active: changed entries are laid out at once.
    bool ViewActive() const;
    // After an entry was added to the shown content; grids re-size too.
    virtual void ChildrenChanged();
    engine::RectTransform* content() const;
    // The one-line lists' set-up: endless mode when asked (which hides the
    // scrollbars), the layout controller on the content with the list's
    // padding, and with justFit the content as long across the line as the
    // view inside the padding. Null when the view has no content.
    template <class Controller>
    Controller* AddLineLayout(ScrollController* sc, bool infinity, bool justFit, float acrossView, bool vertical) {
        PrepareLine(sc, infinity);
        engine::RectTransform* c = sc->content();
        if (!c) return nullptr;
        auto* layout = c->gameObject()->AddComponent<Controller>();
        layout->SetPadding(*viewPadding);
        layout->controllChildSize = justFit;
        if (justFit) FitAcross(c, acrossView, vertical);
        return layout;
    }

private:
    void PrepareLine(ScrollController* sc, bool infinity);
    void FitAcross(engine::RectTransform* c, float acrossView, bool vertical) const;

    template <typename F>
    static ButtonBuilder::ClickAction Action(F action) {
        if constexpr (std::is_invocable_v<F, PressButton*>) {
            return action;
        } else {
            return [f = std::move(action)](PressButton*) { f(); };
        }
    }
    std::shared_ptr<UIBuilder> MakeText(const std::string& text, bool localize) const;
    std::shared_ptr<UIBuilder> MakeText(const LocalizationHash& hash) const;
    std::shared_ptr<UIBuilder> MakeImage(const std::string& spritePath) const;
    std::shared_ptr<UIBuilder> MakeButton(std::optional<std::string> image, const std::string& label, bool localize,
                                          int fontSize, ButtonBuilder::ClickAction action) const;
    // Shows one entry into the shown content at index, taking childActive.
    void ShowEntryAt(const std::shared_ptr<UIBuilder>& builder, int index);
};

}  // namespace LocalApplication
