// The survey reader: QZR004 down to QZR000 and the untagged layout, each
// upgraded by leaving what it does not store as it was.
#include "common/depth_limit.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_field_bound.h"
#include "common/text_record.h"
#include "document/file_reference.h"
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "document/text_line_breaks.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace qz {
namespace {

// Takes fields in sequence and keeps the first problem: the file ending early,
// a quoted text left open, a number field holding something else.
class FieldReader {
public:
    // Owns the whole file text; every accessor below draws the next field from this one reader, in
    // file order, so callers must ask for fields in exactly the order the file stores them.
    explicit FieldReader(std::string text) : reader_(std::move(text)) {}

    bool atEnd() { return reader_.atEnd(); }
    const std::string& problem() const { return problem_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    // The field is first bounded to the text field limit, and a cut gives one warning under the
    // field's name. Its CR LF, LF or CR breaks then become "\n", the form the Survey holds.
    std::string text(const char* what) {
        std::string value = field(what);
        if (BoundTextField(value)) Warn(CutFieldWarning(what));
        return FromFileLineBreaks(value);
    }

    // Each warning once, however many fields of its name were cut.
    void Warn(const std::string& warning) {
        if (std::find(warnings_.begin(), warnings_.end(), warning) == warnings_.end()) warnings_.push_back(warning);
    }

    // Only the start of the field is checked for number form. A result that is not finite records
    // a problem and yields 0, so the reading of later fields can go on until the caller checks
    // problem().
    double number(const char* what) {
        std::string value = field(what);
        if (!value.empty() && !IsNumberText(value)) fail(std::string(what) + " is not a number: " + QuotedExcerpt(value));
        double v = LeadingNumberOrInfinity(value);
        if (!std::isfinite(v)) fail(std::string(what) + " is out of range: " + QuotedExcerpt(value));
        return std::isfinite(v) ? v : 0;
    }

    // A double beyond the float range, e.g. 1e39, records a problem, and ReadSurveyFile then fails
    // the whole read.
    float single(const char* what) {
        double v = number(what);
        if (std::fabs(v) > std::numeric_limits<float>::max()) fail(std::string(what) + " is out of range");
        return static_cast<float>(v);
    }

    // Rounding comes before the range check: 32767.4 passes as 32767, while 32767.6 rounds to
    // 32768 and records a problem.
    int16_t int16(const char* what) {
        double v = std::round(number(what));
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            fail(std::string(what) + " is out of range");
        return RoundToInt16(v);
    }

private:
    // Accepts an optional sign, then an optional point, then a digit: "-.5", "+3" and "7x" pass;
    // ".", "-" and "e5" do not.
    static bool IsNumberText(std::string_view s) {
        size_t i = 0;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i < s.size() && s[i] == '.') ++i;
        return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
    }

    // Once a problem is recorded, every later field reads as empty without consuming input. The
    // reading code can therefore run to its end without checks of its own.
    std::string field(const char* what) {
        if (!problem_.empty()) return {};
        if (reader_.atEnd()) {
            fail(std::string("the file ends before ") + what);
            return {};
        }
        std::string value = reader_.text();
        // A quoted text with no closing quote is still returned, but the read is marked as failed.
        if (reader_.truncated()) fail(std::string("the quoted text of ") + what + " is not closed");
        return value;
    }

    // The first problem wins, so the reported reason is the earliest fault rather than one caused
    // later by misaligned fields.
    void fail(std::string reason) {
        if (problem_.empty()) problem_ = std::move(reason);
    }

    TextRecordReader reader_;
    std::string problem_;
    std::vector<std::string> warnings_;
};

// A switch of line 6 counts only as the exact text "0" or "1"; anything else
// leaves the setting in force.
void TakeSwitch(const std::string& text, int16_t& target) {
    if (text == "0") target = 0;
    if (text == "1") target = 1;
}

// The order matches the logging section of SurveyFileText. It is plot kind, maximum, three
// depth-range values, three scale intervals and the legend position, then the log scale only when
// withLogScale is set, then six fields for each of the ten curves. Without the log scale field,
// logScale keeps its value.
void ReadLoggingDisplay(FieldReader& f, LoggingDisplay& g, bool withLogScale) {
    g.plotKind = f.int16("the logging plot kind");
    g.maximum = f.single("the logging maximum");
    for (float& v : g.depthRange) v = f.single("the logging depth range");
    for (float& v : g.scaleIntervals) v = f.single("the logging scale intervals");
    g.legendPosition = f.int16("the logging legend position");
    if (withLogScale) g.logScale = f.int16("the logging log scale");
    for (LoggingCurveRow& c : g.curves) {
        c.lineType = f.int16("a logging curve line type");
        c.colour = f.int16("a logging curve colour");
        c.width = f.int16("a logging curve width");
        c.mark = f.text("a logging curve mark");
        c.markSize = f.single("a logging curve mark size");
        c.plot = f.int16("a logging curve plot flag");
    }
}

// Four fields for each of the ten entries, in the writer's order: upper depth, lower depth, font
// size, text.
void ReadRemarks(FieldReader& f, std::array<RemarksEntry, kRemarksEntries>& remarks) {
    for (RemarksEntry& r : remarks) {
        r.upperDepth = f.single("a remarks upper depth");
        r.lowerDepth = f.single("a remarks lower depth");
        r.fontSize = f.single("a remarks font size");
        r.text = f.text("a remarks text");
    }
}

// Reads table rows to the end of the file; returns the number of rows read.
// Rows past row 200 do not fit the table: empty ones are passed over (they
// would never be saved), a row holding a reading makes the file unreadable.
int ReadTableRows(FieldReader& f, Survey& s) {
    int count = 0;
    // A field problem stops the loop. The caller checks problem() before it uses the count.
    while (f.problem().empty() && !f.atEnd()) {
        // Each row starts zeroed, so a row counts as empty exactly when its month or day reads as
        // 0.
        DrillingRow row;
        row.Bmonth = f.single("the month of a table row");
        row.Bday = f.single("the day of a table row");
        row.YuChk = f.int16("the before/after flag of a table row");
        row.Bcpdep = f.single("the casing depth of a table row");
        row.Bbdep = f.single("the hole depth of a table row");
        row.Bwl = f.single("the water level of a table row");
        // Only the first 201 rows are stored. From the 202nd on, an empty row is dropped, and a
        // row with a month and day returns -1.
        if (count < kTableRows) {
            s.rows[count++] = row;
        } else if (!row.isEmpty()) {
            return -1;
        }
    }
    return count;
}

// Depths and levels that no borehole has; the drawings would step through
// them metre by metre.
std::optional<std::string> DepthProblemIn(const Survey& s) {
    if (auto problem = DepthProblem(s.BVdep, "the drilled depth")) return problem;
    // All 201 rows are checked, including those left zeroed by the fill before reading.
    for (int i = 0; i < kTableRows; ++i) {
        const DrillingRow& row = s.rows[i];
        const std::string where = " of table row " + std::to_string(i);
        if (auto problem = DepthProblem(row.Bcpdep, "the casing depth" + where)) return problem;
        if (auto problem = DepthProblem(row.Bbdep, "the hole depth" + where)) return problem;
        if (auto problem = DepthProblem(row.Bwl, "the water level" + where)) return problem;
    }
    return std::nullopt;
}

constexpr const char* kNotASurveyFile = "not a survey file";

// Rebuilds the scale text from the untagged layout's stored denominator; 250 gives "1/250".
std::string ScaleTextOf(int16_t denominator) { return "1/" + std::to_string(denominator); }

}  // namespace

std::optional<ReadError> ReadSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings,
                                        SurveyReadInfo* info) {
    // Every failure resets the caller's survey with the settings; the working copy s is simply
    // dropped.
    auto failure = [&](std::string file, std::string reason) {
        survey.Reset(settings);
        return ReadError{std::move(file), std::move(reason)};
    };
    auto content = ReadTextFile(path);
    if (auto* error = std::get_if<ReadError>(&content)) return failure(error->file, error->reason);

    // Binary bytes never stand in a survey: a picture or a document renamed .GWA.
    if (HoldsControlCharacters(std::get<std::string>(content))) return failure(Utf8FromPath(path), kNotASurveyFile);

    // Work on a copy so that a failure midway never leaves the caller's survey half read. Fields
    // that the file's version does not store keep the caller's values.
    Survey s = survey;
    SurveyReadInfo found;
    FieldReader f(std::move(std::get<std::string>(content)));
    // Read as a text for every layout, since in the untagged layout this field is the boring
    // number.
    std::string first = f.text("the first field");
    // Rows are cleared for every version so that no row of the previous survey remains below the
    // rows read.
    s.rows.fill(DrillingRow{});
    // Versions without a stored index keep the current one here. The untagged branch later derives
    // it from the rows read instead.
    int16_t storedLastRow = s.lastRowIndex;
    StrataList oldStrata{};   // the strata lines of QZR000 and QZR001

    if (first == "QZR004") {
        s.bvno = f.text("the boring number");
        s.BVdep = f.single("the drilled depth");
        s.GLHigt = f.single("the ground elevation");
        s.AqtPath = f.text("the pumping-test folder");
        s.AqtFName = f.text("the pumping-test base name");
        s.ExtTxt = f.text("the pumping-test extension");
        s.loggingFile = f.text("the logging file");
        s.JFTpath = f.text("the JFT folder");
        s.JFTFname = f.text("the JFT base name");
        s.ExtJft = f.text("the JFT extension");
        // Read and dropped; the writer keeps this field empty.
        f.text("the former strata folder");
        s.strataFile = f.text("the strata file");
        s.scaleText = f.text("the scale");
        s.LftMgn = f.int16("the left margin");
        s.BtmMgn = f.int16("the bottom margin");
        storedLastRow = f.int16("the last row index");
        s.OptHIchi = f.int16("the legend position");
        s.ChkTaisu = f.int16("the logarithmic time axis switch");
        s.OptMorS = f.single("the time unit");
        s.TimeMin = f.single("the time axis minimum");
        s.TimeMax = f.single("the time axis maximum");
        s.ZuBan1 = f.text("the drawing title");
        f.int16("the calculation method");   // the setting stays in force
        // TakeSwitch leaves each switch as the settings set it unless the text is exactly "0" or
        // "1".
        TakeSwitch(f.text("the remarks column switch"), s.BikouranSW);
        TakeSwitch(f.text("the remarks entries switch"), s.KijiSW);
        TakeSwitch(f.text("the head-distribution switch"), s.WHeadSW);
        TakeSwitch(f.text("the shared column switch"), s.KijiStuckSW);
        s.TxtKiji = f.text("the article");
        ReadLoggingDisplay(f, s.logging, true);
        ReadRemarks(f, s.remarks);
    } else if (first == "QZR003" || first == "QZR002") {
        // QZR003 stores the logging file whole plus the JFT folder and name. QZR002 stores the
        // logging folder and file name apart, and its JFT references keep their values.
        bool v3 = first == "QZR003";
        s.bvno = f.text("the boring number");
        s.BVdep = f.single("the drilled depth");
        s.GLHigt = f.single("the ground elevation");
        s.AqtPath = f.text("the pumping-test folder");
        s.AqtFName = f.text("the pumping-test base name");
        if (v3) {
            s.loggingFile = f.text("the logging file");
            s.JFTpath = f.text("the JFT folder");
            s.JFTFname = f.text("the JFT base name");
        } else {
            std::string folder = f.text("the logging folder");
            s.loggingFile = folder + f.text("the logging file name");
        }
        std::string strataFolder = f.text("the strata folder");
        // Folder and name are joined as they stand, with nothing inserted between them.
        s.strataFile = strataFolder + f.text("the strata file name");
        s.scaleText = f.text("the scale");
        s.LftMgn = f.int16("the left margin");
        s.BtmMgn = f.int16("the bottom margin");
        storedLastRow = f.int16("the last row index");
        if (v3) {
            s.ChkTaisu = f.int16("the logarithmic time axis switch");
            s.OptMorS = f.single("the time unit");
            s.TimeMin = f.single("the time axis minimum");
            s.TimeMax = f.single("the time axis maximum");
        }
        s.ZuBan1 = f.text("the drawing title");
        s.TxtKiji = f.text("the article");
        // No log scale field before QZR004, so logScale keeps its value.
        ReadLoggingDisplay(f, s.logging, false);
        ReadRemarks(f, s.remarks);
    } else if (first == "QZR001" || first == "QZR000") {
        s.bvno = f.text("the boring number");
        s.AqtPath = f.text("the pumping-test folder");
        s.AqtFName = f.text("the pumping-test base name");
        s.BVdep = f.single("the drilled depth");
        s.GLHigt = f.single("the ground elevation");
        s.scaleText = f.text("the scale");
        s.LftMgn = f.int16("the left margin");
        s.BtmMgn = f.int16("the bottom margin");
        storedLastRow = f.int16("the last row index");
        s.ZuBan1 = f.text("the drawing title");
        // QZR000 stores no article, so the new-survey article is taken.
        s.TxtKiji = first == "QZR001" ? f.text("the article") : std::string(kNewSurveyArticle);
        // Ten strata lines only; slots 10 to 20 stay empty from the value initialisation of
        // oldStrata.
        for (int i = 0; i < 10; ++i) {
            oldStrata[i].depth = f.single("a stratum depth");
            oldStrata[i].name = f.text("a stratum name");
        }
    } else {
        // No tag: the first field is the boring number.
        s.bvno = first;
        s.AqtPath = f.text("the pumping-test folder");
        s.AqtFName = f.text("the pumping-test base name");
        // The untagged layout stores the denominator, and the scale text is derived from it.
        s.scaleDenominator = f.int16("the scale denominator");
        s.scaleText = ScaleTextOf(s.scaleDenominator);
        s.GLHigt = f.single("the ground elevation");
        // Read and ignored.
        f.text("the sixth field");
    }
    // The version stays empty for the untagged layout, and that choice selects the error wording
    // and the last-row rule below.
    for (const char* tag : {"QZR004", "QZR003", "QZR002", "QZR001", "QZR000"})
        if (first == tag) found.version = first;

    int rowsRead = ReadTableRows(f, s);
    if (!f.problem().empty()) {
        // Without a tag, a file that does not read as the untagged layout is
        // most likely some other file altogether.
        if (found.version.empty()) return failure(Utf8FromPath(path), std::string(kNotASurveyFile) + " (" + f.problem() + ")");
        return failure(Utf8FromPath(path), f.problem());
    }
    // The -1 from ReadTableRows: a row with a reading beyond row 200.
    if (rowsRead < 0) return failure(Utf8FromPath(path), "the file holds more than " + std::to_string(kTableRows) + " table rows");
    // Checked only after parsing succeeded, so a field problem is reported before any depth
    // problem.
    if (auto problem = DepthProblemIn(s)) return failure(Utf8FromPath(path), *problem);

    if (found.version.empty()) {
        // The count itself is clamped: 20 rows read give index 20, 3 rows give 14, and 201 rows
        // give 200.
        s.lastRowIndex = static_cast<int16_t>(std::clamp(rowsRead, kFirstLastRowIndex, kMaxRowIndex));
        // The untagged layout stores no drawing title. The one kept from the caller's survey is
        // replaced by the setting only when empty.
        if (s.ZuBan1.empty()) s.ZuBan1 = settings.Zuban1;
    } else {
        // The editor offers rows 0 to the last row index and saving stops there:
        // an index smaller than the rows read would hide and then drop them.
        int needed = std::max<int>(storedLastRow, rowsRead - 1);
        s.lastRowIndex = static_cast<int16_t>(std::clamp(needed, kFirstLastRowIndex, kMaxRowIndex));
        // Tagged files store only the scale text, so the denominator is derived here. The untagged
        // branch has already set both.
        s.TakeScaleFromText();
    }

    // The strata list comes from the strata file; the strata lines of the
    // oldest versions stay when no strata file replaces them.
    s.strata.fill(Stratum{});
    s.strataLoadedOrEdited = false;
    // oldStrata holds data only for QZR000 and QZR001. A first depth of 0 means an empty list,
    // since 0 marks a free entry.
    if (oldStrata[0].depth != 0) {
        s.strata = oldStrata;
        s.strataLoadedOrEdited = true;
        found.strataFromSurveyFile = true;
    }
    if (!s.strataFile.empty()) {
        std::vector<std::string> cutTexts;
        // A relative strata reference is resolved from the folder of the survey file. A read error
        // fails the whole open. Only a Loaded result marks the list as coming from the strata file
        // rather than from the old strata lines.
        auto loaded = ReadStrataFile(ResolveReference(s.strataFile, Utf8FromPath(path)), s.strata, &cutTexts);
        if (auto* error = std::get_if<ReadError>(&loaded)) return failure(error->file, error->reason);
        // Cut-text warnings from the strata file join the survey's warnings, and Warn drops
        // duplicates.
        for (const std::string& warning : cutTexts) f.Warn(warning);
        if (std::get<StrataLoad>(loaded) == StrataLoad::Loaded) {
            s.strataLoadedOrEdited = true;
            found.strataFromSurveyFile = false;
        }
    }
    found.warnings = f.warnings();

    // Path and title are set only on success. The caller's survey is replaced in one move, and
    // info is written last, so a failure leaves info untouched.
    s.surveyPath = Utf8FromPath(path);
    s.surveyTitle = s.surveyPath;
    survey = std::move(s);
    if (info) *info = found;
    return std::nullopt;
}

}  // namespace qz
