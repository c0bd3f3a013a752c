#pragma once
// Which font a LocalizationText draws with.
namespace LocalApplication {

enum class FontSelectType : int {
    LocalizeSheet = 0,  // the designed font for Japanese, the built-in font for the rest
    OriginalFont = 1,
    Arial = 2,
};

}  // namespace LocalApplication
