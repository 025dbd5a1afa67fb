// The survey writer: always the current layout, QZR004.
#include "common/text_record.h"
#include "document/file_reference.h"
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "document/text_line_breaks.h"
#include "platform/path_text.h"

namespace qz {
namespace {

std::string SwitchText(int16_t value) { return std::to_string(value); }

}  // namespace

std::string SurveyFileText(const Survey& s, const Settings& settings) {
    TextRecordWriter w;
    auto text = [&w](const std::string& value) -> TextRecordWriter& { return w.text(ToFileLineBreaks(value)); };
    text(kSurveyFileTag);
    text(s.bvno).single(s.BVdep).single(s.GLHigt).endLine();
    text(s.AqtPath);
    text(s.AqtFName);
    text(s.ExtTxt);
    text(s.loggingFile).endLine();
    text(s.JFTpath);
    text(s.JFTFname);
    text(s.ExtJft);
    // The fourth field once held the strata folder; it stays empty.
    text("");
    text(s.strataFile).endLine();
    text(s.scaleText).int16(s.LftMgn).int16(s.BtmMgn).int16(s.lastRowIndex).int16(s.OptHIchi).endLine();
    w.int16(s.ChkTaisu).single(s.OptMorS).single(s.TimeMin).single(s.TimeMax).endLine();
    text(s.ZuBan1).int16(settings.KeisanShiki);
    text(SwitchText(s.BikouranSW));
    text(SwitchText(s.KijiSW));
    text(SwitchText(s.WHeadSW));
    text(SwitchText(s.KijiStuckSW)).endLine();
    text(s.TxtKiji).endLine();

    const LoggingDisplay& g = s.logging;
    w.int16(g.plotKind).single(g.maximum);
    for (float v : g.depthRange) w.single(v);
    w.endLine();
    for (float v : g.scaleIntervals) w.single(v);
    w.int16(g.legendPosition).int16(g.logScale).endLine();
    for (const LoggingCurveRow& c : g.curves) {
        w.int16(c.lineType).int16(c.colour).int16(c.width);
        text(c.mark).single(c.markSize).int16(c.plot).endLine();
    }
    for (const RemarksEntry& r : s.remarks) {
        w.single(r.upperDepth).single(r.lowerDepth).single(r.fontSize).endLine();
        text(r.text).endLine();
    }
    // The table ends at the first empty row (or after the last row index).
    for (int i = 0, n = s.FilledRowCount(); i < n; ++i) {
        const DrillingRow& row = s.rows[i];
        w.single(row.Bmonth).single(row.Bday).int16(row.YuChk).single(row.Bcpdep).single(row.Bbdep).single(row.Bwl).endLine();
    }
    return w.str();
}

std::optional<std::string> WriteSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings,
                                           std::string* strataNote) {
    if (auto error = WriteTextFileAtomically(path, SurveyFileText(survey, settings))) return Utf8FromPath(path) + ": " + *error;
    // A list that was neither loaded nor edited is not the file's content:
    // writing it would wipe the strata of another survey.
    if (survey.strataFile.empty() || !survey.strataLoadedOrEdited) return std::nullopt;
    std::filesystem::path strataPath = ResolveReference(survey.strataFile, Utf8FromPath(path));
    if (auto problem = WriteStrataFile(strataPath, survey.strata); problem && strataNote) *strataNote = *problem;
    return std::nullopt;
}

}  // namespace qz
