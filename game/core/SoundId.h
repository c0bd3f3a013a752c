/*
 * Holds the clip names as compile-time constants, along with an array that lists them for bulk
 * loading. SoundManager::LoadAsync walks the array and asks the clip source for each name, and
 * GetClip later compares a requested name with the names of the loaded clips. Constant and array
 * entry therefore belong together: a name left out of the array is not loaded, so playing it by
 * name gives null.
 */
#pragma once
// The names of the 31 clips of the sound bundle. 1 to 5 are music (the
// garden theme, its variants for the visiting guests, the shop theme), the
// rest effects.
#include <array>
#include <string_view>

namespace LocalApplication {

class SoundId {
public:
    // The text itself is the key handed to the bundle, so changing it changes which asset is asked
    // for. A name that yields no clip leaves a null slot, which GetClip passes over.
    static constexpr std::string_view bgm_main = "bgm_main";
    static constexpr std::string_view bgm_main_garuno = "bgm_main_garuno";
    static constexpr std::string_view bgm_main_mivi = "bgm_main_mivi";
    static constexpr std::string_view bgm_main_mivi_garuno = "bgm_main_mivi_garuno";
    static constexpr std::string_view bgm_shop = "bgm_shop";
    static constexpr std::string_view se01_sentaku = "se01_sentaku";
    static constexpr std::string_view se02_page = "se02_page";
    static constexpr std::string_view se03_kettei = "se03_kettei";
    static constexpr std::string_view se04_cancel = "se04_cancel";
    static constexpr std::string_view se05_buy = "se05_buy";
    static constexpr std::string_view se06_popup = "se06_popup";
    static constexpr std::string_view se07_pick = "se07_pick";
    static constexpr std::string_view se08_naderu = "se08_naderu";
    static constexpr std::string_view se09_tane = "se09_tane";
    static constexpr std::string_view se10_water = "se10_water";
    static constexpr std::string_view se11_size = "se11_size";
    static constexpr std::string_view se12_kaika = "se12_kaika";
    static constexpr std::string_view se13_cut = "se13_cut";
    static constexpr std::string_view se14_move = "se14_move";
    static constexpr std::string_view se15_shutter = "se15_shutter";
    static constexpr std::string_view se16_present = "se16_present";
    static constexpr std::string_view se17_walk = "se17_walk";
    static constexpr std::string_view se18_moguru = "se18_moguru";
    static constexpr std::string_view se19_tobidasu = "se19_tobidasu";
    static constexpr std::string_view se_gorogoro = "se_gorogoro";
    static constexpr std::string_view se_hurin = "se_hurin";
    static constexpr std::string_view se_garuno = "se_garuno";
    static constexpr std::string_view se_mogu = "se_mogu";
    static constexpr std::string_view se_mivi = "se_mivi";
    static constexpr std::string_view se_nya = "se_nya";
    static constexpr std::string_view se_rakka = "se_rakka";

    // The size is written out: a 32nd entry does not compile until the 31 is raised, while
    // removing one without lowering it leaves an empty name at the end, which LoadAsync would also
    // ask for. The order here is the order of the loaded clips, and GetClip returns the first
    // match.
    static constexpr std::array<std::string_view, 31> all{
        bgm_main,
        bgm_main_garuno,
        bgm_main_mivi,
        bgm_main_mivi_garuno,
        bgm_shop,
        se01_sentaku,
        se02_page,
        se03_kettei,
        se04_cancel,
        se05_buy,
        se06_popup,
        se07_pick,
        se08_naderu,
        se09_tane,
        se10_water,
        se11_size,
        se12_kaika,
        se13_cut,
        se14_move,
        se15_shutter,
        se16_present,
        se17_walk,
        se18_moguru,
        se19_tobidasu,
        se_gorogoro,
        se_hurin,
        se_garuno,
        se_mogu,
        se_mivi,
        se_nya,
        se_rakka,
    };
};

}  // namespace LocalApplication
