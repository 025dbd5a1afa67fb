#pragma once
// The items of the DXF export dialog's lists, and which item shows a stored
// value. Plain C++: the model and the window share them.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qz {

// Editable lists: the scale and the logging maximum.
inline constexpr std::array<const char*, 7> kDxfScaleItems = {"1/1", "1/50", "1/100", "1/200", "1/500", "1/1000", "1/2000"};
inline constexpr std::array<const char*, 7> kDxfLoggingMaximumItems = {"自動", "1.0", "2.0", "5.0", "10.0", "20.0", "50.0"};
inline constexpr const char* kDxfAutomatic = "自動";

// Pick-only lists. Line types and colours store the leading number of their
// item (the DXF colour numbers 1 to 7), marks the item's text.
inline constexpr std::array<const char*, 5> kDxfLineTypeItems = {"0実線", "1破線", "2点線", "3一点鎖線", "4二点鎖線"};
inline constexpr std::array<const char*, 7> kDxfColourItems = {"1赤", "2黄", "3緑", "4水色", "5青", "6紫", "7白"};
inline constexpr std::array<const char*, 3> kDxfLevelMarkItems = {"なし", "▽", "▼"};
inline constexpr std::array<const char*, 12> kDxfLoggingMarkItems = {"なし", "▽", "▼", "×", "○", "△",
                                                                     "□",    "◇", "●", "▲", "■", "◆"};

// The item whose leading number is `value`; -1 when none is (a damaged
// settings file), and the list then shows no item.
int ItemOfNumber(std::span<const char* const> items, int16_t value);
// The item that reads `text`; -1 when none does.
int ItemOfText(std::span<const char* const> items, std::string_view text);

}  // namespace qz
