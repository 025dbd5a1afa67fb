/*
 * Translates the reasons of the boring exchange reader into Japanese. It tries each regular
 * expression of a fixed table in order and fills the captures of the first match into that
 * pattern's Japanese template. Two kinds of capture get further translation: a borehole measure
 * name and a list of strata left out. A reason that no pattern matches goes on to JapaneseReason.
 */
#include "app/common/japanese_import_reason.h"

#include "common/output_text.h"

#include "app/common/japanese_reason.h"

#include <QRegularExpression>

namespace qz {
namespace {

// What the value checks call the measures of a borehole.
QString MeasureName(const QString& english) {
    static const std::pair<QString, QString> kNames[] = {
        {QStringLiteral("the elevation"), QStringLiteral("孔口標高")},
        {QStringLiteral("the drilled length"), QStringLiteral("総掘進長")},
    };
    for (const auto& [from, to] : kNames)
        if (english == from) return to;
    static const QRegularExpression stratum(QStringLiteral("^the depth of stratum (\\d+)$"));
    // For example, "the depth of stratum 3" gives "3番目の地層の下端深度".
    if (auto m = stratum.match(english); m.hasMatch()) return QStringLiteral("%1番目の地層の下端深度").arg(m.captured(1));
    static const QRegularExpression reading(
        QStringLiteral("^the (casing depth|hole depth|water level) of water reading (\\d+)$"));
    if (auto m = reading.match(english); m.hasMatch()) {
        const QString what = m.captured(1) == "casing depth" ? QStringLiteral("ケーシング深度")
                             : m.captured(1) == "hole depth" ? QStringLiteral("掘削深度")
                                                             : QStringLiteral("孔内水位");
        return QStringLiteral("%1番目の水位測定の%2").arg(m.captured(2), what);
    }
    // A measure name not listed here stays in English.
    return english;
}

struct ImportPattern {
    const char* expression;
    const char* japanese;   // %1, %2, ...: the captured parts
    // Parts says which capture needs more than a plain copy; the default is Plain.
    enum Parts { Plain, FirstIsMeasure, LastIsStrataList } parts = Plain;
};

// The first match wins, so the specific forms must come before the general ones; for example, "is
// missing; the reading counts as taken after work" must precede "is missing", and "is empty; 0 is
// taken" must precede "is empty".
const ImportPattern kImportPatterns[] = {
    {"^not an XML file: (.+) \\(line (\\d+)\\)$", "XMLファイルではありません（%2行目: %1）。"},
    {"^not boring exchange data: the root element is (.*), not (.+)$",
     "ボーリング交換用データではありません（ルート要素が %2 ではなく %1 です）。"},
    {"^(\\S+) has no DTD_version attribute$", "%1 に DTD_version 属性がありません。"},
    {"^DTD version (\".*\") is not known \\(known: (.+)\\)$", "DTDバージョン %1 には対応していません（対応するバージョン: %2）。"},
    {"^(.+) is empty; 0 is taken$", "%1 が空欄のため、0 としました。"},
    {"^(.+) is missing; the reading counts as taken after work$", "%1 がないため、作業後の測定としました。"},
    {"^(.+) (\".*\") is no known code; the reading counts as taken after work$",
     "%1 の %2 は不明なコードのため、作業後の測定としました。"},
    {"^(.+): a lower boundary of (\\S+) m cannot be kept; the stratum (\".*\") is left out$",
     "%1: 下端深度 %2 m は使えないため、地層 %3 を除きました。"},
    {"^(\\d+) more strata with a lower boundary of 0 m or less are left out$",
     "下端深度が 0 m 以下の地層をさらに %1 層除きました。"},
    {"^(\\d+) strata after the first (\\d+) are left out: (.+)$", "最初の %2 層より後の %1 層を除きました: %3",
     ImportPattern::LastIsStrataList},
    {"^(\\d+) water readings after the first (\\d+) are left out: (\\S+) to (\\S+)$",
     "最初の %2 件より後の水位測定 %1 件（%3～%4）を除きました。"},
    {"^(.+) (\".*\") is no scale from (1/\\d+) to (1/\\d+); the scale of the settings is taken$",
     "%1 の %2 は %3～%4 の縮尺ではないため、設定の縮尺としました。"},
    {"^(.+) is missing$", "%1 がありません。"},
    {"^(.+) is empty$", "%1 が空欄です。"},
    {"^(.+) is not a date \\(YYYY-MM-DD\\): (.*)$", "%1 が日付（YYYY-MM-DD）ではありません: %2"},
    {"^(.+) is not a whole number: (.*)$", "%1 が整数ではありません: %2"},
    {"^(.+): (\\S+) is not a date$", "%1: %2 は日付ではありません。"},
    {"^(.+) is not a number: (.*)$", "%1 が数値ではありません: %2"},
    {"^(.+) is not a finite number$", "%1が有限の数値ではありません。", ImportPattern::FirstIsMeasure},
    {"^(.+) (\\S+) m is beyond ±100000 m$", "%1 %2 m は ±100000 m を超えています。", ImportPattern::FirstIsMeasure},
    {"^cannot be opened$", "開けません。"},
};

// The strata left out are listed as "\"L21\" to 21 m, ...".
QString StrataListNames(QString list) {
    static const QRegularExpression entry(QStringLiteral("(\"[^\"]*\") to (\\S+) m"));
    // For example, "\"L21\" to 21 m, \"L22\" to 30 m" becomes "\"L21\"（下端 21 m）, \"L22\"（下端 30
    // m）", and the separators between entries are kept.
    return list.replace(entry, QStringLiteral("\\1（下端 \\2 m）"));
}

}  // namespace

QString JapaneseImportReason(const std::string& reason) {
    // A file name of Shift-JIS bytes is shown as the Japanese it spells.
    const QString english = QString::fromStdString(ValidUtf8(reason));
    for (const ImportPattern& p : kImportPatterns) {
        const QRegularExpression expression(QString::fromUtf8(p.expression));
        const auto m = expression.match(english);
        if (!m.hasMatch()) continue;
        QString out = QString::fromUtf8(p.japanese);
        // Captures are substituted by number, so a template may use them in any order, as "%2行目:
        // %1" does.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            QString part = m.captured(i);
            if (i == 1 && p.parts == ImportPattern::FirstIsMeasure) part = MeasureName(part);
            if (i == m.lastCapturedIndex() && p.parts == ImportPattern::LastIsStrataList) part = StrataListNames(part);
            // The marker text is built as "%" followed by i, for example "%2" for i = 2, and every
            // occurrence of it in the template is replaced.
            out.replace(QStringLiteral("%%1").arg(i), part);
        }
        return out;
    }
    // The raw reason is passed on, not english, because JapaneseReason applies ValidUtf8 itself.
    return JapaneseReason(reason);
}

}  // namespace qz
