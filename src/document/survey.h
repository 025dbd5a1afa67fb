#pragma once
// The one open borehole survey: what the user enters in the main window and
// its editors, plus references to the files it draws on. It never holds the
// contents of test-data files; every chart run reads them again.
#include <array>
#include <cstdint>
#include <string>

namespace qz {

struct Settings;

inline constexpr float kNoLevel = 999.0f;       // water-level cell without a level
inline constexpr int kTableRows = 201;          // rows 0 to 200
inline constexpr int kMaxRowIndex = 200;
inline constexpr int kFirstLastRowIndex = 14;   // a new table offers rows 0 to 14
inline constexpr int kStrataSlots = 20;         // entries 0 to 19 (plus a working slot)
inline constexpr int kRemarksEntries = 10;
inline constexpr int kLoggingCurveRows = 10;

inline constexpr const char* kNewSurveyTitle = "新規データ";
inline constexpr const char* kNewSurveyArticle = "記事";
inline constexpr const char* kWindowCaption = "地下水解析図";

struct DrillingRow {
    float Bmonth = 0, Bday = 0;
    int16_t YuChk = 0;   // 0 before work (作業前), 1 after work (作業後)
    float Bcpdep = 0;    // casing depth
    float Bbdep = 0;     // hole depth
    float Bwl = 0;       // water level, kNoLevel when none
    bool isEmpty() const { return Bmonth == 0 || Bday == 0; }
    bool operator==(const DrillingRow&) const = default;
};

struct Stratum {
    float depth = 0;     // lower boundary, m; 0 marks a free entry
    std::string name;
    bool operator==(const Stratum&) const = default;
};

// Entries 0 to 19 of the strata list, plus the strata editor's working slot 20.
using StrataList = std::array<Stratum, kStrataSlots + 1>;

struct RemarksEntry {
    float upperDepth = 0, lowerDepth = 0, fontSize = 10;
    std::string text;
    bool operator==(const RemarksEntry&) const = default;
};

struct LoggingCurveRow {
    int16_t lineType = 0;    // 0 solid, 1 dashed, 2 dotted
    int16_t colour = 0;      // palette index 0 to 14
    int16_t width = 2;       // pixels
    std::string mark = "なし";
    float markSize = 6;      // points
    int16_t plot = 1;
    bool operator==(const LoggingCurveRow&) const = default;
};

struct LoggingDisplay {
    int16_t plotKind = 0;    // 0 change, 1 measured value, 2 recovery rate
    float maximum = 0;       // 0: automatic
    std::array<float, 3> depthRange{0, 0, 0};        // kept value, top depth, bottom depth
    std::array<float, 3> scaleIntervals{10, 1, 5};   // main grid, auxiliary grid, depth label
    int16_t legendPosition = 3;  // 0 upper left, 1 upper right, 2 lower left, 3 lower right, 4 none
    int16_t logScale = 0;
    std::array<LoggingCurveRow, kLoggingCurveRows> curves = DefaultCurves();

    static std::array<LoggingCurveRow, kLoggingCurveRows> DefaultCurves();
    bool operator==(const LoggingDisplay&) const = default;
};

// Texts that may hold line breaks (drawing title, article, remarks) hold them
// as "\n"; the survey file stores them as CR LF.
//
// The four chart switches (BikouranSW, KijiSW, WHeadSW, KijiStuckSW) and the
// calculation method are settings that the document shares: the document reset
// keeps them, the survey file may override the switches, and whoever writes the
// settings file takes them back with StoreSharedSettings.
struct Survey {
    std::string bvno;
    float BVdep = 0;
    float GLHigt = 0;
    std::string scaleText = "1/200";   // content of CmbScl
    int16_t scaleDenominator = 200;
    int16_t LftMgn = 40;
    int16_t BtmMgn = 30;

    std::string AqtPath, AqtFName, ExtTxt = "AQT";
    std::string JFTpath, JFTFname, ExtJft = "JFE";
    std::string loggingFile;   // full path of the .SDT file
    std::string strataFile;    // full path of the strata file

    int16_t ChkTaisu = 0;
    float OptMorS = 0;
    float TimeMin = 0;
    float TimeMax = 120;
    int16_t OptHIchi = 1;

    std::string ZuBan1 = "図　－　　地下水調査総括図";
    std::string TxtKiji = kNewSurveyArticle;
    int16_t BikouranSW = 1, KijiSW = 1, WHeadSW = 0, KijiStuckSW = 0;
    int16_t KeisanShiki = 0;
    int16_t Check1 = 0, Check2 = 0;

    std::array<DrillingRow, kTableRows> rows{};
    int16_t lastRowIndex = kFirstLastRowIndex;

    StrataList strata{};
    // Whether the strata list was loaded from the strata file or edited since:
    // only then may saving the survey rewrite that file.
    bool strataLoadedOrEdited = false;

    std::array<RemarksEntry, kRemarksEntries> remarks{};
    LoggingDisplay logging;

    std::string surveyPath;
    std::string surveyTitle = kNewSurveyTitle;
    bool dirty = false;

    // The new-survey state (New, and before Open): the kept fields (scale,
    // extensions, legend position, file references, remarks entries, switches,
    // calculation method, logging log scale) stay as they are; the drawing
    // title comes from the Zuban1 setting.
    void Reset(const Settings& settings);

    // At start, before the first Reset: the fields that start from the
    // settings (scale, legend position from DefLegend, the four switches and
    // the calculation method).
    void TakeStartSettings(const Settings& settings);
    // The shared switches back into the settings (before they are written).
    void StoreSharedSettings(Settings& settings) const;

    // The scale denominator from the scale text ("1/200" gives 200): the value
    // of the text from its third character on, rounded.
    static int16_t ScaleDenominatorOf(const std::string& scaleText);
    void TakeScaleFromText() { scaleDenominator = ScaleDenominatorOf(scaleText); }

    std::string Caption() const { return std::string(kWindowCaption) + " - " + surveyTitle; }

    // Rows before the first empty row: the rows a saved file holds.
    int FilledRowCount() const;
    // Rows holding a reading below the first empty row (up to the last row
    // index): saving stops at the empty row and leaves them out.
    int RowsBelowFirstGap() const;

    bool operator==(const Survey&) const = default;
};

}  // namespace qz
