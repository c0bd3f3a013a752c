#pragma once
// The scene "Album", built in code: the background, the controller, the two
// tabs with the label tab's help mark and the label settings button above
// the album list (all hidden with the list while an album view is open), and
// the back button.
namespace LocalApplication {

class AlbumSceneBuilder {
public:
    static constexpr const char* kTabSprite = "item_tab01";
    static constexpr const char* kHelpSprite = "icon_help";
    static constexpr const char* kSettingSprite = "album_setting";
    static constexpr const char* kBackSprite = "back_button";
    static constexpr const char* kCharaTabText = "ぽめりんアルバム";
    static constexpr const char* kLabelTabText = "ラベルアルバム";
    static constexpr float kMargin = 20.0f;
    // The list area starts below the tabs, which stand above its top edge.
    static constexpr float kListTop = 60.0f;

    static void Build();
    // Registers the scene by name and the row's template.
    static void Register();
};

}  // namespace LocalApplication
