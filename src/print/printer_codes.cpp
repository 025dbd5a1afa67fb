/*
 * Maps paper and tray codes to dialog names through tables indexed by the code itself, lists the
 * codes in dialog order, turns out-of-range codes into the "other" code, and reads a copy count
 * from the copies field's text.
 */
#include "print/printer_codes.h"

#include "common/number_format.h"

#include <array>

namespace qz {
namespace {

// The position in this array is the code, so entry 0 is the "other" name and each later entry must
// sit at its code's index.
constexpr std::array<const char*, kLastPaperCode + 1> kPaperNames = {
    "その他(不明)",
    "レター、8 1/2 x 11 inch",
    "レター スモール、8 1/2 x 11 inch",
    "タブロイド、11 x 17 inch",
    "レジャー、17 x 11 inch",
    "リーガル、8 1/2 x 14 inch",
    "ステートメント、5 1/2 x 8 1/2 inch",
    "エグゼクティブ、7 1/2 x 10 1/2 inch",
    "A3、297 x 420 mm",
    "A4、210 x 297 mm",
    "A4 Small、210 x 297 mm",
    "A5、148 x 210 mm",
    "B4、250 x 354 mm",
    "B5、182 x 257 mm",
    "フォリオ、8 1/2 x 13 inch",
    "クォート、215 x 275 mm",
};

// Codes 12 and 13 have no name.
constexpr std::array<const char*, kLastTrayCode + 1> kTrayNames = {
    "その他(不明)", "上部トレイ", "下部トレイ", "中央トレイ", "手差し",
    "封筒フィーダ", "封筒、手差し可", "自動(既定値)", "トラクタフィーダ", "小型フィーダ",
    "大型トレイ", "大容量フィーダ", "", "", "カセットカートリッジ",
};

}  // namespace

std::string PaperName(int code) {
    return code >= 0 && code <= kLastPaperCode ? kPaperNames[code] : "";
}

std::string TrayName(int code) {
    return code >= 0 && code <= kLastTrayCode ? kTrayNames[code] : "";
}

const std::vector<int16_t>& PaperListCodes() {
    static const std::vector<int16_t> codes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    return codes;
}

const std::vector<int16_t>& TrayListCodes() {
    // Codes 12 and 13 are left out because their names are empty.
    static const std::vector<int16_t> codes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 0};
    return codes;
}

int16_t PaperCodeInRange(int code) {
    // Example: 20 or -1 give 0 ("other"), while 15 stays 15.
    return code >= 0 && code <= kLastPaperCode ? static_cast<int16_t>(code) : kOtherCode;
}

int16_t TrayCodeInRange(int code) {
    return code >= 0 && code <= kLastTrayCode ? static_cast<int16_t>(code) : kOtherCode;
}

bool CopiesFromText(const std::string& text, int& copies) {
    double value = LeadingNumber(text);
    // The test is negated so that a NaN value also fails. The range is checked before rounding, so
    // 999.4 passes and becomes 999, while 0.6 fails even though it would round to 1.
    if (!(value >= kMinCopies && value <= kMaxCopies)) return false;
    copies = RoundToInt16(value);
    return true;
}

}  // namespace qz
