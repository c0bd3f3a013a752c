/*
 * Keeps one list of sprite names as a macro and turns it into typed constants at compile time, so
 * a misspelt name in code fails to build instead of reaching the game as a wrong text. The list
 * takes the name of another macro as its parameter and applies that macro to each entry; whoever
 * expands it decides what an entry becomes. The class below expands it into constants, and the
 * definition of all() expands it again into strings, so a new entry reaches both without further
 * edits. The list macro stays defined for that second use.
 */
#pragma once
// The 503 sprite names that code refers to, as named constants whose value is
// their own name (ImageId::album_back is "album_back").
#include <string>
#include <vector>

// One X(name) per sprite name; the constants and the list "all" are made from it.
#define POMELIN_IMAGE_IDS(X) \
    X(album_back) X(album_back2) X(album_button) X(album_list) X(album_list0) X(album_list_2) \
    X(album_list_frame) X(album_list_frame2) X(album_list_frame2_2) X(album_list_frame_2) X(album_list_ribbon) \
    X(album_list_ribbon_2) X(album_plus) X(album_regist) X(album_setting) X(back) X(back2) X(back3) \
    X(back_button) X(bg_expand) X(bg_shop_01) X(bg_shop_02) X(bg_shop_03) X(bg_shop_04) X(bg_item) X(button_box) \
    X(button_menu) X(button_satsuei) X(button_zukan_flower) X(button_zukan_pomel) X(button_zukan_rarecolor) \
    X(chara_cut) X(chara_flower) X(chara_hasami) X(chara_illust) X(chara_naderu) X(chara_oteire) \
    X(chara_pinch) X(chara_stroke) X(chara_tumanu) X(chara_watering) X(color_black) X(color_blue) \
    X(color_change) X(color_green) X(color_orange) X(color_pink) X(color_purple) X(color_red) X(color_sp) \
    X(color_tile) X(color_tile_frame) X(color_white) X(color_yellow) X(esa_icon_1) X(esa_icon_1_2) \
    X(esa_icon_2) X(esa_icon_2_2) X(esa_sort) X(esa_turu_1) X(esa_turu_2) X(flower_name) X(flower_photo) \
    X(flower_waku) X(flower_waku1) X(frame) X(frame_1) X(frame_1_ng) X(frame_1_ok) X(frame_2) X(frame_2_ng) \
    X(frame_2_ok) X(frame_3_ng) X(frame_3_ok) X(frame_4_ng) X(frame_4_ok) X(frame_5_ng) X(frame_5_ok) \
    X(frame_all) X(frame_gold) X(frame_gold2) X(frame_pin) X(frame_silver) X(frame_sliver2) X(goods_ng) \
    X(goods_ng_tate) X(goods_ng_yoko) X(goods_ng_yuka) X(goods_ng_yuka_2) X(goods_ok) X(goods_ok_tate) \
    X(goods_ok_yoko) X(goods_ok_yuka) X(goods_ok_yuka2) X(goods_set_kabe1) X(goods_set_kabe2) \
    X(goods_set_kabe3) X(goods_set_yuka) X(goods_set_yuka2) X(goodsicon_kisetu_aki) X(goodsicon_kisetu_fuyu) \
    X(goodsicon_kisetu_haru) X(goodsicon_kisetu_natu) X(goodsicon_ueki) X(haikei0_autumn) X(haikei0_spring) \
    X(haikei0_summer) X(haikei0_winter) X(haikei1_autumn) X(haikei1_spring) X(haikei1_summer) \
    X(haikei1_winter) X(haikei2_autumn) X(haikei2_spring) X(haikei2_summer) X(haikei2_winter) \
    X(haikei_loading) X(haikei_zukan) X(hana1_autumn) X(hana1_spring) X(hana1_summer) X(hana1_winter) X(hana2_autumn) \
    X(hana2_spring) X(hana2_summer) X(hana2_winter) X(hana3_autumn) X(hana3_spring) X(hana3_summer) \
    X(hana3_winter) X(hana4_autumn) X(hana4_spring) X(hana4_summer) X(hana4_winter) X(hana5_autumn) \
    X(hana5_spring) X(hana5_summer) X(hana5_winter) X(hana6_autumn) X(hana6_spring) X(hana6_summer) \
    X(hana6_winter) X(hana7_autumn) X(hana7_winter) X(hana8_autumn) X(hana8_winter) X(hana9_winter) \
    X(hana10_winter) X(home_btn_camera_chara_off) X(home_btn_camera_screen_off) X(home_btn_camera_target) \
    X(home_btn_camera_wide_off) X(home_camera_shutter) X(icon_4color) X(icon_aitem_off) X(icon_aitem_on) \
    X(icon_aki) X(icon_aki_sort) X(icon_albam) X(icon_albamheidou) X(icon_ana_off) X(icon_ana_on) \
    X(icon_anpr_off) X(icon_anpr_on) X(icon_close) X(icon_coin0) X(icon_copy) X(icon_cut_off) X(icon_cut_on) \
    X(icon_esa_01) X(icon_esa_01_kara) X(icon_esa_02) X(icon_esa_02_kara) X(icon_esa_03) X(icon_esa_03_kara) \
    X(icon_facebook) X(icon_free) X(icon_fukusuusentaku) X(icon_fuyu) X(icon_fuyu_sort) X(icon_goods_count_1) \
    X(icon_goods_count_2) X(icon_guzzu_off) X(icon_guzzu_on) X(icon_hana) X(icon_hana0) X(icon_hana0_2) \
    X(icon_hani_off) X(icon_hani_on) X(icon_hantenmini) X(icon_haru) X(icon_haru_sort) X(icon_hasami) \
    X(icon_help) X(icon_hosi) X(icon_hosi_half) X(icon_housyuu) X(icon_ikenbako) X(icon_kau) X(icon_keep) \
    X(icon_keepyameru) X(icon_kettei) X(icon_kinkau) X(icon_kyanseru) X(icon_line) X(icon_luckyflower) X(icon_mainasu) \
    X(icon_mainasu_2) X(icon_matometeuru) X(icon_max) X(icon_min) X(icon_mix) X(icon_modosu) X(icon_natu) \
    X(icon_natu_sort) X(icon_nuku) X(icon_off) X(icon_off_0) X(icon_off_waku) X(icon_officialshop) X(icon_on) \
    X(icon_on_0) X(icon_on_waku) X(icon_option) X(icon_pomel0) X(icon_pomelname) X(icon_purasu) \
    X(icon_purasu_2) X(icon_purasu_3) X(icon_reset) X(icon_review) X(icon_rireki) X(icon_saisou) \
    X(icon_saratane) X(icon_setting) X(icon_share) X(icon_size_l) X(icon_size_m) X(icon_size_s) \
    X(icon_subetesimau) X(icon_taim_off) X(icon_taim_on) X(icon_tane) X(icon_taneevent_off) \
    X(icon_taneevent_on) X(icon_tanekau) X(icon_toukou) X(icon_tunen) X(icon_tunen_sort) X(icon_tutimori) \
    X(icon_twitter) X(icon_uketoru) X(icon_undo) X(icon_uru_off) X(icon_uru_on) X(icon_wrapping_ball) \
    X(icon_wrapping_basket_large) X(icon_wrapping_basket_small) X(icon_wrapping_bouquet) \
    X(icon_wrapping_box_large) X(icon_wrapping_box_round) X(icon_wrapping_box_small) X(icon_wrapping_donburi) \
    X(item_frame) X(item_icon_uru) X(item_icon_zukan) X(item_sort) X(item_tab01) X(item_tab02) X(item_tab03) \
    X(item_waku) X(key_icon_1) X(key_icon_2) X(key_none) X(key_window) X(layout_garden_tab_01) \
    X(layout_garden_tab_02) X(layout_icon_goods) X(layout_icon_niwa) X(layout_room_tab_01) \
    X(layout_room_tab_02) X(layout_season) X(layout_tab_goods01) X(layout_tab_goods02) X(layout_tab_goods03) \
    X(layout_tab_goods04) X(layout_tab_goods05) X(layout_table) X(layout_lock) X(loading_bar0) X(loading_bar1) \
    X(loading_bar2) X(menu_album) X(menu_frame) X(menu_garden) X(menu_help) X(menu_homepage) \
    X(menu_homepage_2) X(menu_illust) X(menu_info) X(menu_item) X(menu_lauout) X(menu_option) X(menu_osirase) \
    X(menu_post) X(menu_privacypolicy) X(menu_room) X(menu_shop) X(menu_twitter) X(mt_aitem_off) \
    X(mt_aitem_on) X(mt_guzzu_off) X(mt_guzzu_on) X(mt_hana_off) X(mt_hana_on) X(nefuda_gin) \
    X(nefuda_gin_goods) X(nefuda_kin) X(nefuda_kin_goods) X(num_1) X(num_2) X(num_3) X(num_4) X(num_5) \
    X(num_6) X(num_7) X(num_8) X(num_9) X(num_10) X(photo_back) X(photo_delete) X(photo_frame) X(photo_irekae) \
    X(photo_landscape) X(photo_move) X(photo_portrait) X(photo_regist) X(photo_save) X(photo_send) \
    X(photo_sentaku) X(pomel_name) X(pomel_photo) X(pomel_rakugaki) X(pomel_waku) X(pomel_waku1) \
    X(pomel_waku2) X(pomel_waku3) X(preview_haikei_0) X(preview_haikei_1) X(preview_ita) X(preview_sikiri) \
    X(sara) X(sara2) X(sara3) X(scroll_bar1) X(scroll_bar2) X(scroll_slider) X(share_anime_pause) \
    X(share_anime_play) X(share_anime_reset) X(share_back_waku) X(share_button) X(share_frame) X(share_frame2) \
    X(share_haikei) X(share_reverse) X(shop_counter) X(shop_counter_back) X(shop_counter_goods) \
    X(shop_detail_window) X(shop_icon_waku) X(shop_waku) X(shop_waku_0) X(shop_waku_gin) X(shop_waku_kin) \
    X(size_mark_1) X(size_mark_2) X(size_mark_3) X(size_mark_4) X(size_mark_5) X(sort_icon_off) \
    X(sort_icon_on) X(sort_waku_00) X(sort_waku_01) X(sort_waku_02) X(sort_waku_03) X(timer) X(timer01) \
    X(timer02) X(timer_guage) X(waku) X(waku2) X(waku3) X(waku_goods_count) X(waku_mini) X(window_back) \
    X(window_code) X(window_common) X(window_feed) X(window_layout_background) X(window_pomeflower) \
    X(window_present_back) X(window_white) X(window_zukan_00) X(wrapping_background) X(wrapping_flower) \
    X(wrapping_none) X(wrapping_wraping) X(wrapping_wraping_color) X(zoom_1) X(zoom_1_2) X(zoom_1_5) X(zoom_2) \
    X(ampoule_small) X(arrow) X(best_button) X(best_frame) X(bestshot) X(camera_shutter) X(check) \
    X(check_mark) X(circle) X(clear) X(close) X(close_00) X(coincounter0) X(event_login_bonus_1) \
    X(event_login_bonus_2) X(favorite_icon) X(favorite_icon_off) X(gengo00) X(hole_mark) X(illust_small) \
    X(kaisyuu) X(koukoku) X(left) X(logb01) X(login_bonus_card) X(logo_summer) X(minus) X(money_frame_gold) X(money_frame_silver) X(money_gold) X(money_silver) \
    X(motimononew) X(moyougae_bg) X(moyougae_frame) X(nameran) X(ok) X(pass01) X(pencil) X(picture_frame) \
    X(plus) X(plus2) X(pmnkoukoku) X(ribbon) X(right) X(Room_Frame) X(room_select) X(select_toggle) X(shadow) \
    X(sns_save) X(snsicon) X(snsicon_tate) X(soldout) X(sound_bar) X(sound_slider) X(stnp01) X(table) \
    X(tag_01) X(tag_02) X(tane) X(taptostart) X(text_loading) X(toggle_box) X(toggle_check) X(tracking_os) \
    X(trakking) X(tumami) X(uketoru_muryou) X(uketoru_yuryou) X(use_rpticket) X(vkc) X(water_icon) \
    X(wraping_ribbon) X(yajirusi_button) X(zukan_flower_name) \
    X(ad_movie) X(ad_close) X(ad_number_0) X(ad_number_1) X(ad_number_2) X(ad_number_3) X(ad_number_4) \
    X(ad_number_5) X(ad_number_6) X(ad_number_7) X(ad_number_8) X(ad_number_9) \
    X(ad_ticket_flower) \
    X(arrangement_curtain) X(arrangement_star) X(arrangement_star_off)

namespace LocalApplication {

// Has no instance data and acts as a scope for static members. Names such as clear, close, left
// and right are members here, so they do not clash with free functions of the same name. Each
// constant points to a string literal, which lives as long as the program, so the pointer can be
// stored without copying the text and is never freed. Comparing two such pointers with == compares
// addresses, not letters; go through std::string_view when a text comes from elsewhere. An entry
// may not be called all, which would clash with the function, nor carry the name of the class.
class ImageId {
public:
// Makes one constant out of one entry. The # operator quotes the argument as written, so X(num_10)
// becomes static constexpr const char* num_10 = "num_10"; and letter case is kept, as in
// Room_Frame. An entry must therefore be a valid C++ identifier: it cannot start with a digit,
// contain a hyphen or be a keyword. Renaming an entry changes its text too, and with it whatever
// is looked up by that text. An entry must not share its name with a macro either, because the
// identifier would be expanded while the quoted text kept the old spelling.
#define POMELIN_NAME_CONSTANT(name) static constexpr const char* name = #name;
    // Expands the whole list in the class body; no semicolon follows, because each entry's
    // expansion ends with its own. The order of entries does not affect the constants, and all()
    // sorts its copy, so a new entry can go anywhere. It must appear just once: a second X(timer)
    // would declare the member timer twice, which does not compile. Each line of the list except
    // the last needs its closing backslash, or the macro ends early. A static constexpr member is
    // implicitly inline, so many sources can include this header without a separate definition.
    // The helper macro is undefined straight afterwards to keep it out of those sources.
    POMELIN_IMAGE_IDS(POMELIN_NAME_CONSTANT)
#undef POMELIN_NAME_CONSTANT

    // Every name once, sorted alphabetically without regard to case.
    static const std::vector<std::string>& all();
};

}  // namespace LocalApplication
