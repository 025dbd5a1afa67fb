#pragma once
// FrmSettei ("地下水検層書式設定") without its widgets: the logging display
// settings of the survey on a working copy that OK takes over, the run labels
// of the logging file, and the few changes that reach the survey at once (the
// logging file reference, the log-scale switch, and what reading the file
// writes into the survey).
#include "document/survey.h"
#include "fielddata/logging_data.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// The lists of the run lines and of the maximum and interval boxes.
inline constexpr const char* kLoggingMarks[] = {"なし", "×", "○", "△", "□", "▽", "◇", "●", "▲", "■", "▼", "◆"};
inline constexpr const char* kMaximumList[] = {"自動", "1", "2", "5", "10", "20", "50"};
inline constexpr const char* kIntervalList[] = {"1", "2", "5", "10", "20", "50", "100"};
inline constexpr int kLoggingLineTypes = 3;   // the first three line-type names
inline constexpr const char* kAutomaticMaximum = "自動";

// What reading the named logging file came to.
struct LoggingFileRead {
    bool read = false;    // the file existed and was read
    std::string error;    // the file existed but could not be read: the reason
    std::vector<FileWarning> cutTexts;   // run labels or the unit cut where they were read
};

class LoggingSettingsModel {
public:
    // The working copy starts from the survey's settings; no file is read yet.
    explicit LoggingSettingsModel(Survey& survey);

    const LoggingDisplay& WorkingCopy() const { return working_; }

    // The logging file. Typing sets the survey's reference at once.
    const std::string& FileName() const { return survey_.loggingFile; }
    // Where relative names count from ("" for a survey without a file).
    const std::string& SurveyPath() const { return survey_.surveyPath; }
    void TypeFileName(std::string_view text);
    // Reads the named file when it exists (relative names from the survey's
    // folder): run labels and value unit are replaced. When no file exists
    // there, or it cannot be read, the labels stay as they were.
    LoggingFileRead ReadNamedFile();
    // A file chosen with "参照(&R)": it becomes the reference, then is read.
    LoggingFileRead ChooseFile(std::string_view path);

    const std::string& RunLabel(int run) const { return runLabels_[run]; }
    bool HasRun(int run) const { return run >= 0 && run < kLoggingCurveRows && !runLabels_[run].empty(); }

    // The plot kind and its rule: 変化量 and 回復率 take run 2 off the plot,
    // 回復率 also run 1 and the log scale (at once), and sets the maximum 1.0.
    void ChoosePlotKind(int kind);
    // Label10: "×100%" for the recovery rate, else the value unit of the file.
    std::string UnitLabel() const;

    // The maximum: "自動" for 0 (automatic), else "0.0". A value below 0 is
    // refused as it is typed: the last accepted value stays.
    std::string MaximumText() const;
    void TypeMaximum(std::string_view text);
    std::string LeaveMaximum(std::string_view text);

    // The log-scale switch is the survey's at once (Cancel keeps it).
    bool LogScale() const { return survey_.logging.logScale != 0; }
    void SetLogScale(bool on);

    // Scale interval i (0 main grid, 1 auxiliary grid, 2 depth label) in its
    // shortest form. An interval of 0 or below is refused as it is typed; on
    // leaving, the main grid and depth-label intervals become the whole
    // metres the chart draws (2.5 shows 2).
    std::string IntervalText(int i) const;
    void TypeInterval(int i, std::string_view text);
    std::string LeaveInterval(int i, std::string_view text);

    void ChooseLegendPosition(int position) { working_.legendPosition = static_cast<int16_t>(position); }

    // The run lines. Line types and colours are taken from the number that
    // starts their name ("1破線", "09明るい青").
    const LoggingCurveRow& Curve(int run) const { return working_.curves[run]; }
    void ChooseLineType(int run, std::string_view name);
    void ChooseColour(int run, std::string_view name);
    void ChooseMark(int run, std::string_view mark);
    void SetPlot(int run, bool on);
    std::string WidthText(int run) const;      // "0"
    void TypeWidth(int run, std::string_view text);
    std::string LeaveWidth(int run, std::string_view text);
    std::string MarkSizeText(int run) const;   // "0.0"
    void TypeMarkSize(int run, std::string_view text);
    std::string LeaveMarkSize(int run, std::string_view text);
    // Enter in the plot box of `run`: the next run line when there is one with
    // a label, else -1 (back to the first plot-kind option).
    int RunAfterPlotBox(int run) const;

    // OK: the survey takes the working copy, except the depth range and the
    // log scale, which are the survey's own.
    void Commit();

private:
    Survey& survey_;
    LoggingDisplay working_;
    float acceptedMaximum_;
    std::array<float, 3> acceptedIntervals_;
    std::array<std::string, kLoggingCurveRows> runLabels_;
    std::string valueUnit_ = kDefaultLoggingUnit;
};

}  // namespace qz
