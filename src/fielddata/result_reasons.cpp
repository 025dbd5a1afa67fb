/*
 * Translates an English reason for a missing coefficient into Japanese by matching it whole
 * against a table of regular expressions, each paired with a Japanese format string. The first
 * pattern that matches the entire reason wins, and its captured numbers fill $1, $2 and $3 through
 * std::match_results::format. A reason that matches no pattern gives "", and the caller words it.
 */
#include "fielddata/result_reasons.h"

#include <regex>

namespace qz {

namespace {

struct Pattern {
    const char* expression;
    const char* japanese;   // $1, $2, $3: the captured numbers
};

// Each English text must match, character for character, a reason the analyses produce, such as
// those of SteadyFailure; literal parentheses are escaped because the expressions are ECMAScript
// regexes.
const Pattern kPatterns[] = {
    {"the test interval is 0 to 0", "試験区間が 0～0 です"},
    {"the test interval starts below the drilled depth", "試験区間が掘進長より深いところから始まります"},
    {"FitWindow is 999: the file asks for no coefficient", "区間点数が 999 のため係数を求めません"},
    {"only (\\d+) usable recovery points for a window of (\\d+)", "使える回復点が $1 点で、区間点数 $2 に足りません"},
    {"every window of (\\d+) points is flat \\(slope 0\\)", "$1 点のどの区間も傾きが 0 です"},
    {"the pumping time is 0", "揚水時間が 0 です"},
    {"no volume was pumped in pumping rows 1 to 8", "揚水表の 1～8 行目の水量が 0 です"},
    {"the test interval has no length", "試験区間の長さが 0 です"},
    {"the coefficient is not a positive number", "係数が正の数になりません"},
    {"the first point is 0: the test is not analysed", "開始点が 0 のため解析しません"},
    {"the fitted points (-?\\d+) to (-?\\d+) are not among the (\\d+) points of the file",
     "近似に使う点 $1～$2 がファイルの $3 点の中にありません"},
    {"the head difference of point (\\d+) is 0", "点 $1 の水頭差が 0 です"},
    {"the fitted points have only one distinct time", "近似に使う点の時間がすべて同じです"},
    {"the last fitted time is not after the first", "近似に使う最後の点の時間が最初の点より後ではありません"},
    {"the hole diameter is 0", "孔径が 0 です"},
    {"the pipe diameter is 0", "管径が 0 です"},
    {"the fitted line is flat \\(slope 0\\)", "近似直線の傾きが 0 です"},
    {"F L / D is not above 1, so ln\\(F L / D\\) is not positive", "F L / D が 1 以下のため ln(F L / D) が正になりません"},
    {"the rate-unit or rate-time code is unknown", "流量の単位または時間の区分が不明です"},
    {"the shape code is neither 0 nor 1", "形状係数の区分が 0 でも 1 でもありません"},
    {"the drawdown of the last step is 0", "最終段階の水位変化が 0 です"},
    {"the radius is not above 0", "半径が 0 以下です"},
    {"m L / r is not above 1, so log10\\(m L / r\\) is not positive", "m L / r が 1 以下のため log10(m L / r) が正になりません"},
    {"the rate of the last step is not above 0", "最終段階の流量が 0 以下です"},
};

}  // namespace

std::string JapaneseResultReason(const std::string& reason) {
    for (const Pattern& p : kPatterns) {
        // Each pattern is compiled anew on every call, so a reason that matches nothing compiles
        // the whole table.
        const std::regex expression(p.expression);
        std::smatch match;
        // regex_match needs the whole reason to match, so extra text around a known phrase gives
        // "". For example, "only 3 usable recovery points for a window of 5" becomes "使える回復点が 3
        // 点で、区間点数 5 に足りません".
        if (std::regex_match(reason, match, expression)) return match.format(p.japanese);
    }
    return {};
}

}  // namespace qz
