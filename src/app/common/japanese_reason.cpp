/*
 * Turns the English reasons of the file readers and writers into Japanese in three layers. Whole
 * reasons are matched exactly first, then sentence patterns whose captured parts pass through
 * field-name translation, and otherwise the English is quoted after a Japanese lead-in.
 * JapaneseReason first tries to split a reason of the form "outer (inner)" and translate both
 * halves. When that split works, the outer sentence leads the message and the parenthesis becomes
 * its detail.
 */
#include "app/common/japanese_reason.h"

#include "common/output_text.h"

#include <QRegularExpression>

#include <utility>

namespace qz {
namespace {

// What the readers call the fields of the survey, strata, settings, test and
// logging files.
const std::pair<const char*, const char*> kFieldNames[] = {
    {"the first field", "先頭の項目"},
    {"the boring number", "ボーリング番号"},
    {"the drilled depth", "掘進長"},
    {"the ground elevation", "孔口標高"},
    {"the pumping-test folder", "揚水試験ファイルのフォルダ"},
    {"the pumping-test base name", "揚水試験ファイル名"},
    {"the pumping-test extension", "揚水試験ファイルの拡張子"},
    {"the logging file name", "検層ファイル名"},
    {"the logging file", "検層ファイル"},
    {"the logging folder", "検層ファイルのフォルダ"},
    {"the JFT folder", "JFT試験ファイルのフォルダ"},
    {"the JFT base name", "JFT試験ファイル名"},
    {"the JFT extension", "JFT試験ファイルの拡張子"},
    {"the former strata folder", "地層区分ファイルのフォルダ"},
    {"the strata folder", "地層区分ファイルのフォルダ"},
    {"the strata file name", "地層区分ファイル名"},
    {"the strata file", "地層区分ファイル"},
    {"the scale denominator", "縮尺"},
    {"the scale", "縮尺"},
    {"the left margin", "左余白"},
    {"the bottom margin", "下余白"},
    {"the last row index", "表の最終行"},
    {"the legend position", "凡例位置"},
    {"the logarithmic time axis switch", "時間軸の対数表示"},
    {"the time unit", "時間の単位"},
    {"the time axis minimum", "時間軸の最小値"},
    {"the time axis maximum", "時間軸の最大値"},
    {"the drawing title", "図名"},
    {"the calculation method", "計算方法"},
    {"the remarks column switch", "備考欄の表示"},
    {"the remarks entries switch", "記事の表示"},
    {"the head-distribution switch", "水頭分布図の表示"},
    {"the shared column switch", "記事欄の共用"},
    {"the article", "記事"},
    {"the sixth field", "6番目の項目"},
    {"the logging depth range", "検層の深度範囲"},
    {"the logging legend position", "検層の凡例位置"},
    {"the logging log scale", "検層の対数目盛"},
    {"the logging maximum", "検層の最大値"},
    {"the logging plot kind", "検層のプロット種類"},
    {"the logging scale intervals", "検層の目盛間隔"},
    {"a logging curve colour", "検層曲線の色"},
    {"a logging curve line type", "検層曲線の線種"},
    {"a logging curve mark size", "検層曲線のマークの大きさ"},
    {"a logging curve mark", "検層曲線のマーク"},
    {"a logging curve plot flag", "検層曲線の表示"},
    {"a logging curve width", "検層曲線の線幅"},
    {"a remarks font size", "備考欄の文字サイズ"},
    {"a remarks lower depth", "備考欄の下端深度"},
    {"a remarks upper depth", "備考欄の上端深度"},
    {"a remarks text", "備考欄の文字"},
    {"a stratum depth", "地層の深度"},
    {"a stratum name", "地層名"},
    {"the before/after flag of a table row", "表の作業前後"},
    {"the casing depth of a table row", "表のケーシング深度"},
    {"the day of a table row", "表の日"},
    {"the hole depth of a table row", "表の孔底深度"},
    {"the month of a table row", "表の月"},
    {"the water level of a table row", "表の孔内水位"},
    // Texts the test and logging files keep.
    {"a run label", "検層の経過時間"},
    {"the value unit", "検層値の単位"},
    {"the discharge text", "揚水量の文字列"},
    {"the coefficient mantissa", "透水係数の仮数"},
    {"the coefficient exponent", "透水係数の指数"},
};

// Whole reasons, and the system's own error texts.
const std::pair<const char*, const char*> kWholeReasons[] = {
    {"file not found", "ファイルが見つかりません。"},
    {"not a regular file", "通常のファイルではありません。"},
    {"read error", "読み込み中にエラーが発生しました。"},
    {"not a survey file", "地下水解析図のデータファイルではありません。"},
    {"not a DXF settings file", "DXF出力の設定ファイルではありません。"},
    {"not a composition file", "複数ファイル合成のファイルではありません。"},
    {"a quoted name is not closed", "名前の引用符が閉じていません。"},
    {"Permission denied", "アクセスが許可されていません。"},
    {"No such file or directory", "ファイルまたはフォルダが見つかりません。"},
    {"No space left on device", "ディスクの空き容量が足りません。"},
    {"Read-only file system", "読み取り専用のファイルシステムです。"},
    {"Is a directory", "フォルダです。"},
    {"Not a directory", "フォルダではありません。"},
    {"Disk quota exceeded", "ディスクの割り当て容量を超えました。"},
    {"out of memory", "メモリが足りません。"},
};

// Exact names are tried first, then the numbered forms; any other text, such as a value, comes
// back unchanged, which lets Translate pass every capture through here.
QString FieldName(const QString& english) {
    for (const auto& [from, to] : kFieldNames)
        if (english == QString::fromUtf8(from)) return QString::fromUtf8(to);
    // A field of entry N ("the depth of entry 3").
    static const QRegularExpression entry(QStringLiteral("^the (depth|name) of entry (\\d+)$"));
    // For example, "the depth of entry 3" gives "3番目の深度".
    if (auto m = entry.match(english); m.hasMatch())
        return QStringLiteral("%1番目の%2").arg(m.captured(2), m.captured(1) == "depth" ? "深度" : "名前");
    // Texts of the survey that the chart draws.
    static const QRegularExpression remark(QStringLiteral("^remark (\\d+)$"));
    // For example, "remark 2" gives "備考欄の記事 2".
    if (auto m = remark.match(english); m.hasMatch()) return QStringLiteral("備考欄の記事 %1").arg(m.captured(1));
    static const QRegularExpression stratum(QStringLiteral("^the name of stratum (\\d+)$"));
    if (auto m = stratum.match(english); m.hasMatch()) return QStringLiteral("地層 %1 の名前").arg(m.captured(1));
    return english;
}

struct Pattern {
    const char* expression;
    const char* japanese;   // %1, %2: the captured parts, field names translated
};

// The first match wins, and every pattern is anchored at both ends. For example, "the scale
// denominator is out of range" matches the fourth pattern and gives "縮尺が範囲外の値です。".
const Pattern kPatterns[] = {
    {"^the file ends before (.+)$", "%1の前でファイルが終わっています。"},
    {"^the quoted text of (.+) is not closed$", "%1の引用符が閉じていません。"},
    {"^(.+) is not a number: (.*)$", "%1が数値ではありません: %2"},
    {"^(.+) is out of range$", "%1が範囲外の値です。"},
    {"^the file holds more than (\\d+) table rows$", "表の行が %1 行を超えています。"},
    {"^the character (\".*\") cannot be stored in Shift-JIS$", "文字 %1 はシフトJISで保存できません。"},
    {"^(.+) is longer than (\\d+) bytes; it is cut there$", "%1が %2 バイトを超えているため、そこで切り詰めました。"},
    {"^the file is larger than (\\d+) MB$", "ファイルが %1 MB を超えているため、読み込みません。"},
    {"^(.+) \\((.+)\\) does not fit; (.+) is not drawn$", "%1（%2）が欄に収まりません。「%3」は描かれていません。"},
    {"^the borehole-log file ends before its first stratum line \\(line 22\\)$",
     "柱状図ファイルが最初の地層の行（22行目）の前で終わっています。"},
};

// Returns an empty string when nothing matches, which JapaneseReason uses to tell a known phrasing
// from an unknown one.
QString Translate(const QString& reason) {
    for (const auto& [from, to] : kWholeReasons)
        if (reason == QString::fromUtf8(from)) return QString::fromUtf8(to);
    for (const Pattern& p : kPatterns) {
        const QRegularExpression expression(QString::fromUtf8(p.expression));
        const auto m = expression.match(reason);
        if (!m.hasMatch()) continue;
        QString out = QString::fromUtf8(p.japanese);
        // Each arg fills the lowest marker still in the text, so capture i lands in %i; a capture
        // such as the value "12x" comes back from FieldName unchanged.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) out = out.arg(FieldName(m.captured(i)));
        return out;
    }
    return {};
}

}  // namespace

QString JapaneseReason(const std::string& reason) {
    // A file name of Shift-JIS bytes is shown as the Japanese it spells.
    const QString english = QString::fromStdString(ValidUtf8(reason));
    // "not a survey file (the scale denominator is not a number: ...)": the
    // outer reason first, or a field pattern would swallow it.
    static const QRegularExpression wrapped(QStringLiteral("^(.+?) \\((.+)\\)$"));
    if (auto m = wrapped.match(english); m.hasMatch()) {
        const QString outer = Translate(m.captured(1)), inner = Translate(m.captured(2));
        if (!outer.isEmpty()) return inner.isEmpty() ? outer + "（" + m.captured(2) + "）" : outer + "（" + inner + "）";
    }
    if (QString whole = Translate(english); !whole.isEmpty()) return whole;
    // For example, "disk error 5" gives "読み込みまたは書き込みができませんでした（disk error 5）".
    return QStringLiteral("読み込みまたは書き込みができませんでした（%1）").arg(english);
}

}  // namespace qz
