#pragma once
// Util: texts and paths. Texts are UTF-8; "characters" are UTF-16 code
// units, as the tables and name limits count them.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/core/NewLineType.h"

namespace LocalApplication::Util {

// The line-break forms in matching order: at each position of a scan the
// first form that matches is one break. With LF first, every LF and every
// CR is a break of its own (CR LF counts as two).
inline constexpr std::string_view newLines[] = {"\n", "\n\r", "\n", "\r"};

// 0 for an empty text; else the number of pieces the breaks cut it into,
// empty pieces included.
int CountLine(std::string_view s);
int CountNewLine(std::string_view s);
std::string NormalizeNewLine(std::string_view s, std::string_view newLine);
std::string NormalizeNewLine(std::string_view s, NewLineType type);

// Joins with '/', after dropping one trailing separator from each part.
std::string CombinePaths(std::initializer_list<std::string_view> paths);
std::string CombineUrls(std::initializer_list<std::string_view> paths);

// path with extension appended unless it already ends with it, in the app's
// installed data folder (where the asset bundles lie).
std::string CreateAssetPath(std::string_view path, std::string_view extension);
std::string CreatePngPathFromAssets(std::string_view path);
std::string CreateAnmPathFromAssets(std::string_view path);

// The first maxLength characters. A surrogate pair is never split: a cut
// that would fall inside one falls before it.
std::string TruncateLongString(std::string_view str, int maxLength);
// The last tailLength characters when longer, else the whole text.
std::string GetLast(std::string_view source, int tailLength);
std::string ByteArrayToHexString(std::span<const std::uint8_t> ba, bool splitHyphen);

}  // namespace LocalApplication::Util
