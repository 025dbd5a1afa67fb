#pragma once
// The CP932 code tables (generated into cp932_tables.cpp by
// scripts/generate-cp932-tables.py). Every character of CP932 lies in the
// Basic Multilingual Plane, so one 16-bit unit holds it.
namespace qz::cp932 {

inline constexpr int kTrailFirst = 0x40, kTrailLast = 0xFC;
inline constexpr int kTrailCount = kTrailLast - kTrailFirst + 1;
inline constexpr int kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

// The row of a lead byte in kDoubleByte; -1 for a byte that leads no pair.
constexpr int LeadIndex(unsigned char b) {
    if (b >= 0x81 && b <= 0x9F) return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + (0x9F - 0x81 + 1);
    return -1;
}

extern const char16_t kSingleByte[256];
extern const char16_t kDoubleByte[kLeadCount * kTrailCount];
extern const unsigned char kEncodePage[256];
extern const unsigned short kEncodeBlocks[];

}  // namespace qz::cp932
