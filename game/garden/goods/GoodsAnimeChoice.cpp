/*
 * Narrows a figure's animation names to those that suit the place, the state, the variant and the
 * creature's animation, and leaves the final pick to the caller. Candidates applies the tests in a
 * fixed order, each on what the previous one left. The first test alone is strict; the later ones
 * go through Narrow and give way when nothing matches.
 */
#include "game/garden/goods/GoodsAnimeChoice.h"

#include <algorithm>
#include <regex>

namespace LocalApplication {

namespace {

using Names = std::vector<std::string>;

template <typename Pred>
Names Filter(const Names& names, Pred pred) {
    Names kept;
    std::copy_if(names.begin(), names.end(), std::back_inserter(kept), pred);
    return kept;
}

// Keeps the narrowed list only when something is left; says whether it did.
template <typename Pred>
bool Narrow(Names& names, Pred pred) {
    Names kept = Filter(names, pred);
    if (kept.empty()) return false;
    names = std::move(kept);
    return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string StatePattern() {
    // Yields "^((0_静止)|(1_通常))_", anchored so that a state counts only at the start of a name.
    return std::string("^((") + GoodsAnimeChoice::kStillPrefix + ")|(" + GoodsAnimeChoice::kNormalPrefix + "))_";
}

}  // namespace

std::string GoodsAnimeChoice::Escape(const std::string& text) {
    static const std::string special = R"(\^$.|?*+()[]{}/-)";
    std::string escaped;
    escaped.reserve(text.size() * 2);
    // Works byte by byte: "a.b" becomes "a\.b", while the bytes of multi-byte UTF-8 characters
    // match none of the marks and pass unchanged.
    for (const char c : text) {
        if (special.find(c) != std::string::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::vector<std::string> GoodsAnimeChoice::SplitSuffix(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        // The min turns "not found" into the end of the text. "a##b" gives "a" and "b", as the
        // empty piece between the marks is dropped.
        const std::size_t end = std::min(name.find(kSuffixMark, start), name.size());
        if (end > start) parts.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> GoodsAnimeChoice::Candidates(const std::vector<std::string>& names) const {
    const std::string place = Escape(placeName);
    // The place must be followed by '_', '#' or the end, so a longer place name that merely begins
    // the same does not match.
    const std::regex anyState(StatePattern() + place + "(_|$|#)");
    Names candidates = Filter(names, [&](const std::string& n) { return std::regex_search(n, anyState); });
    if (candidates.empty()) return {};

    const std::string state = std::string(hasChara ? kNormalPrefix : kStillPrefix) + "_" + placeName;
    Narrow(candidates, [&](const std::string& n) { return StartsWith(n, state); });

    // Runs after the state test on purpose: when a creature arrives and a "1_通常" name exists, a
    // playing "0_静止" name has already been dropped and no longer counts as fitting.
    if (!forceChange && std::find(candidates.begin(), candidates.end(), current) != candidates.end()) return {};

    bool variantTook = false;
    if (!goodsAnime.empty()) {
        const std::regex variant("_" + Escape(goodsAnime) + "($|_|、)");
        variantTook = Narrow(candidates, [&](const std::string& n) {
            // Only the part before '#' is searched, so a creature animation of the same name
            // cannot pass for the variant.
            return std::regex_search(n.substr(0, n.find(kSuffixMark)), variant);
        });
    }

    if (!charaAnime) {
        Narrow(candidates, [](const std::string& n) { return n.find(kSuffixMark) == std::string::npos; });
    } else {
        Narrow(candidates, [&](const std::string& n) {
            const std::vector<std::string> parts = SplitSuffix(n);
            // Exactly two parts: for "X", "1_通常_棚#X" fits but "1_通常_棚#X#Y" does not.
            return parts.size() == 2 && parts[1] == *charaAnime;
        });
    }

    // Without a matching variant, names such as "1_通常_棚_A" give way to "1_通常_棚" or "1_通常_棚#X", if
    // there are such names.
    if (!variantTook) {
        const std::regex plain(StatePattern() + place + "(#|$)");
        Narrow(candidates, [&](const std::string& n) { return std::regex_search(n, plain); });
    }
    return candidates;
}

}  // namespace LocalApplication
