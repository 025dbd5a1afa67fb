#pragma once
// The paper-size and paper-tray codes the remembered printer settings use,
// with the names the printer settings dialog shows for them. The codes are
// the classic printer-driver numbers, so settings files stay exchangeable.
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

inline constexpr int16_t kOtherCode = 0;          // "その他(不明)", in both lists
inline constexpr int16_t kLastPaperCode = 15;
inline constexpr int16_t kLastTrayCode = 14;
inline constexpr int16_t kPaperA4 = 9;
inline constexpr int16_t kTrayAutomatic = 7;
inline constexpr int16_t kPortrait = 1;
inline constexpr int16_t kLandscape = 2;
inline constexpr int kMinCopies = 1;
inline constexpr int kMaxCopies = 999;

// The name of a paper or tray code; empty for a code without one (trays 12
// and 13, anything out of range).
std::string PaperName(int code);
std::string TrayName(int code);

// The codes in the order their lists show them: 1 to 15 then 0; trays 1 to
// 11, 14, then 0.
const std::vector<int16_t>& PaperListCodes();
const std::vector<int16_t>& TrayListCodes();

// A code outside the known range counts as "other".
int16_t PaperCodeInRange(int code);
int16_t TrayCodeInRange(int code);

// The copies the copies field holds: the leading number of its text rounded
// to an integer when that lies in 1 to 999, nothing otherwise.
bool CopiesFromText(const std::string& text, int& copies);

}  // namespace qz
