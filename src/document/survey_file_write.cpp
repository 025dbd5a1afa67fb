// The survey writer: always the current layout, QZR004.
#include "common/same_file.h"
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
    std::string surveyText = SurveyFileText(survey, settings);
    // A list that was neither loaded nor edited is not the file's content:
    // writing it would wipe the strata of another survey.
    const bool strataDue = !survey.strataFile.empty() && survey.strataLoadedOrEdited;
    std::optional<std::string> refusal;
    std::filesystem::path strataPath;
    if (strataDue) {
        strataPath = ResolveReference(survey.strataFile, Utf8FromPath(path));
        std::error_code strataError, surveyError;
        const auto strataName = std::filesystem::weakly_canonical(strataPath, strataError);
        const auto surveyName = std::filesystem::weakly_canonical(path, surveyError);
        if ((!strataError && !surveyError && strataName == surveyName) || SameFile(strataPath, path))
            refusal = "the strata file " + Utf8FromPath(strataPath) + " is the survey file itself; it is not written";
        else
            refusal = StrataWriteRefusal(strataPath);
    }
    if (!strataDue || refusal) {
        if (auto error = WriteTextFileAtomically(path, surveyText)) return Utf8FromPath(path) + ": " + *error;
        if (refusal && strataNote) *strataNote = *refusal;
        return std::nullopt;
    }
    // The pair is written as one: both complete before either takes its name,
    // the strata file's name first, so that a crash between the two renames
    // leaves the old survey beside a new strata file, never a survey without its own.
    return WriteTextFilesAtomically({{path, std::move(surveyText)}, {strataPath, StrataFileText(survey.strata)}});
}

}  // namespace qz
