#pragma once
// The lists that the main window fills at start and hands to its dialogs.

namespace qz {

// Paper scales offered by CmbScl (the box also takes typed text).
inline constexpr const char* kScaleList[] = {"1/50", "1/100", "1/150", "1/200", "1/250", "1/300", "1/400", "1/500"};

// Colour names of the logging dialog, palette indices 0 to 14.
inline constexpr const char* kColourNames[] = {
    "00黒", "01青", "02緑", "03シアン", "04赤", "05マゼンタ", "06黄", "07白",
    "08灰", "09明るい青", "10明るい緑", "11明るいシアン", "12明るい赤", "13明るいマゼンタ", "14明るい黄"};

// Line-type names of the logging dialog, indices 0 to 4.
inline constexpr const char* kLineTypeNames[] = {"0実線", "1破線", "2点線", "3一点鎖線", "4二点鎖線"};

}  // namespace qz
