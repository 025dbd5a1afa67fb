// The boring exchange reader: one table of element names per DTD generation,
// one walk over the file for all of them.
#include "boringxml/boring_xml.h"

#include "boringxml/drilling_rows.h"
#include "boringxml/xml_bytes.h"
#include "common/depth_limit.h"
#include "common/number_format.h"
#include "common/text_field_bound.h"
#include "platform/path_text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <new>

namespace qz {
namespace {

constexpr const char* kRoot = "ボーリング情報";

// Element names of one generation of the DTD. The progress and the status and
// type codes are missing (nullptr) where that generation has none.
struct Names {
    const char* totalDepth;
    const char* stratum;
    const char* stratumDepth;
    const char* stratumName;
    const char* progress;
    const char* progressDate;
    const char* progressDepth;
    const char* progressCasing;
    const char* readingStatus;
    const char* readingType;
};

constexpr Names kVersion1 = {"総掘進長", "地質区分", "地質区分_深度", "地質区分_地質名称1",
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
constexpr Names kVersion2 = {"総掘進長", "土質岩種区分", "土質岩種区分_下端深度", "土質岩種区分_土質岩種区分1",
                             "掘削工程", "掘削工程_測定年月日", "掘削工程_掘進深度", "掘削工程_ケーシング下端深度",
                             "孔内水位_掘削状況コード", "孔内水位_水位種別コード"};
constexpr Names kVersion3 = {"総掘進長", "岩石土区分", "岩石土区分_下端深度", "岩石土区分_岩石土名",
                             "掘削工程", "掘削工程_測定年月日", "掘削工程_掘進深度", "掘削工程_ケーシング下端深度",
                             "孔内水位_掘削状況コード", "孔内水位_水位種別コード"};
constexpr Names kVersion4 = {"総削孔長", "工学的地質区分名現場土質名", "工学的地質区分名現場土質名_下端深度",
                             "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
                             "削孔工程", "削孔工程_測定年月日", "削孔工程_削孔深度", "削孔工程_ケーシング下端深度",
                             "孔内水位_削孔状況コード", nullptr};

struct Version {
    const char* text;
    const Names* names;
};
constexpr Version kVersions[] = {{"1.10", &kVersion1}, {"2.00", &kVersion2}, {"2.01", &kVersion2},
                                 {"2.10", &kVersion2}, {"3.00", &kVersion3}, {"4.00", &kVersion4}};

constexpr const char* kReading = "孔内水位";
constexpr float kNoWaterLevel = -99.99f;

// A problem with the content; it becomes the reason of the read error.
struct Problem {
    std::string reason;
};

// Without the blanks around it, the full-width blank included (numbers,
// dates and codes only: names are kept as written).
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kWideSpace = "\u3000";
    constexpr std::string_view kBlanks = " \t\r\n";
    while (true) {
        if (!s.empty() && kBlanks.find(s.front()) != std::string_view::npos) {
            s.remove_prefix(1);
        } else if (!s.empty() && kBlanks.find(s.back()) != std::string_view::npos) {
            s.remove_suffix(1);
        } else if (s.starts_with(kWideSpace)) {
            s.remove_prefix(kWideSpace.size());
        } else if (s.ends_with(kWideSpace)) {
            s.remove_suffix(kWideSpace.size());
        } else {
            return s;
        }
    }
}

std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool IsCalendarDate(const CalendarDate& d) {
    using namespace std::chrono;
    return year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}.ok() &&
           d.month > 0 && d.day > 0;
}

// YYYY-MM-DD, also written YYYY-M-D.
std::optional<CalendarDate> ParseDate(std::string_view text) {
    text = Trimmed(text);
    int parts[3] = {};
    for (int k = 0; k < 3; ++k) {
        size_t end = k < 2 ? text.find('-') : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        auto part = ParseWholeNumber(text.substr(0, end));
        if (!part) return std::nullopt;
        parts[k] = *part;
        text.remove_prefix(k < 2 ? end + 1 : end);
    }
    CalendarDate date{parts[0], parts[1], parts[2]};
    if (!IsCalendarDate(date)) return std::nullopt;
    return date;
}

std::string DateText(const CalendarDate& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Walks one file; `where` texts name elements by their path under the root,
// repeated elements with their number ("コア情報/孔内水位 #3").
class Walk {
public:
    Walk(const Names& names, BoringData& data) : names_(names), data_(data) {}

    void Run(pugi::xml_node root) {
        pugi::xml_node title = Need(root, "標題情報", "");
        pugi::xml_node basics = Need(title, "調査基本情報", "標題情報");
        data_.bvno = Need(basics, "ボーリング名", "標題情報/調査基本情報").text().get();
        // The survey name becomes the article; one made only of blanks is none.
        const char* surveyName = basics.child("調査名").text().get();
        if (!Trimmed(surveyName).empty()) data_.surveyName = surveyName;
        if (BoundTextField(data_.surveyName)) data_.warnings.push_back(CutFieldWarning("標題情報/調査基本情報/調査名"));
        ReadDisplayScale(root);
        ReadPosition(title);
        if (BoundTextField(data_.bvno)) data_.warnings.push_back(CutFieldWarning("標題情報/調査基本情報/ボーリング名"));
        pugi::xml_node basic = Need(title, "ボーリング基本情報", "標題情報");
        data_.GLHigt = MeasureOrZero(basic, "孔口標高", "標題情報/ボーリング基本情報");
        data_.BVdep = MeasureOrZero(basic, names_.totalDepth, "標題情報/ボーリング基本情報");
        // A borehole without core data has no strata and no readings yet.
        pugi::xml_node core = root.child("コア情報");
        ReadStrata(core);
        ReadReadings(core);
    }

private:
    static pugi::xml_node Need(pugi::xml_node parent, const char* name, const std::string& where) {
        pugi::xml_node node = parent.child(name);
        if (!node) throw Problem{Path(where, name) + " is missing"};
        return node;
    }
    static std::string Path(const std::string& where, const char* name) {
        return where.empty() ? std::string(name) : where + "/" + name;
    }
    static std::string Numbered(const char* name, int number) { return std::string("コア情報/") + name + " #" + std::to_string(number); }

    // A number that may be empty (nothing then) but not anything else.
    static std::optional<double> OptionalNumber(pugi::xml_node parent, const char* name, const std::string& where) {
        std::string_view text = Trimmed(parent.child(name).text().get());
        if (text.empty()) return std::nullopt;
        auto value = ParseNumber(text);
        if (!value) throw Problem{Path(where, name) + " is not a number: " + Quoted(text)};
        return value;
    }
    static double RequiredNumber(pugi::xml_node parent, const char* name, const std::string& where) {
        Need(parent, name, where);
        auto value = OptionalNumber(parent, name, where);
        if (!value) throw Problem{Path(where, name) + " is empty"};
        return *value;
    }
    // A measure of the borehole that must be there, though delivered files
    // sometimes leave it blank: then it is 0, and the user is told.
    float MeasureOrZero(pugi::xml_node parent, const char* name, const std::string& where) {
        Need(parent, name, where);
        auto value = OptionalNumber(parent, name, where);
        if (!value) data_.warnings.push_back(Path(where, name) + " is empty; 0 is taken");
        return static_cast<float>(value.value_or(0));
    }
    static CalendarDate RequiredDate(pugi::xml_node parent, const char* name, const std::string& where) {
        std::string_view text = Need(parent, name, where).text().get();
        auto date = ParseDate(text);
        if (!date) throw Problem{Path(where, name) + " is not a date (YYYY-MM-DD): " + Quoted(text)};
        return *date;
    }

    // The scale the delivered log was drawn at, written "1/100", "1:100" or
    // "100" in the first element whose name ends in 縮尺 (its place differs
    // between generations). One the chart cannot take is named and left.
    void ReadDisplayScale(pugi::xml_node root) {
        constexpr std::string_view kScaleSuffix = "縮尺";
        const pugi::xml_node element = root.find_node([&](pugi::xml_node node) {
            return node.type() == pugi::node_element && std::string_view(node.name()).ends_with(kScaleSuffix);
        });
        if (!element) return;
        std::string_view text = Trimmed(element.text().get());
        if (text.empty()) return;
        std::string_view denominator = text;
        for (std::string_view prefix : {"1/", "1:", "1／", "1："})
            if (text.starts_with(prefix)) denominator = Trimmed(text.substr(prefix.size()));
        const auto value = ParseNumber(denominator);
        std::string where = element.name();
        for (pugi::xml_node up = element.parent(); up && up != root; up = up.parent()) where = std::string(up.name()) + "/" + where;
        if (!value || *value != std::floor(*value) || *value < kSmallestImportedScale || *value > kLargestImportedScale) {
            data_.warnings.push_back(where + " " + Quoted(text) + " is no scale from 1/" + std::to_string(kSmallestImportedScale) +
                                     " to 1/" + std::to_string(kLargestImportedScale) + "; the scale of the settings is taken");
            return;
        }
        data_.scaleDenominator = static_cast<int>(*value);
    }

    // The borehole's position: degrees, minutes and seconds of latitude and
    // longitude, with the geodetic system they are measured in. A position
    // that is partly given, out of range or without a known system is named
    // and not used (nothing else in a survey needs it).
    void ReadPosition(pugi::xml_node title) {
        const pugi::xml_node element = title.find_node([](pugi::xml_node node) {
            return node.type() == pugi::node_element && std::string_view(node.name()) == "経度緯度情報";
        });
        if (!element) return;
        const std::string where = "標題情報/経度緯度情報";
        const char* parts[2][3] = {{"緯度_度", "緯度_分", "緯度_秒"}, {"経度_度", "経度_分", "経度_秒"}};
        double degrees[2] = {0, 0};
        int given = 0, missing = 0;
        for (int axis = 0; axis < 2; ++axis) {
            for (int k = 0; k < 3; ++k) {
                std::string_view text = Trimmed(element.child(parts[axis][k]).text().get());
                if (text.empty()) {
                    ++missing;
                    continue;
                }
                const auto value = ParseNumber(text);
                if (!value || *value < 0 || (k > 0 && *value >= 60)) {
                    data_.warnings.push_back(Path(where, parts[axis][k]) + " " + Quoted(text) +
                                             " is no angle; the position is not used");
                    return;
                }
                ++given;
                degrees[axis] += *value / (k == 0 ? 1 : k == 1 ? 60 : 3600);
            }
        }
        if (given == 0) return;
        // Degrees alone may carry the fraction; minutes without degrees are no position.
        const bool degreesGiven = !Trimmed(element.child("緯度_度").text().get()).empty() &&
                                  !Trimmed(element.child("経度_度").text().get()).empty();
        if (!degreesGiven || (missing != 0 && missing != 4)) {
            data_.warnings.push_back(where + " is given only in part; the position is not used");
            return;
        }
        if (degrees[0] > 90 || degrees[1] > 180) {
            data_.warnings.push_back(where + " lies outside the earth's latitudes and longitudes; the position is not used");
            return;
        }
        const pugi::xml_node systemNode = title.find_node([](pugi::xml_node node) {
            return node.type() == pugi::node_element && std::string_view(node.name()).ends_with("測地系");
        });
        const std::string_view code = Trimmed(systemNode.text().get());
        const auto system = GeodeticSystemOf(code);
        if (!system) {
            data_.warnings.push_back(systemNode ? where + ": the 測地系 " + Quoted(code) + " is not known; the position is not used"
                                                : where + " names no 測地系; the position is not used");
            return;
        }
        data_.position = GeoPosition{degrees[0], degrees[1], *system};
    }

    // The code of the delivery rules (0 the Tokyo datum, 1 JGD2000, 2
    // JGD2011), or the system's name as some files write it.
    static std::optional<GeodeticSystem> GeodeticSystemOf(std::string_view code) {
        if (code == "0" || code == "00" || code.find("日本測地系") != std::string_view::npos ||
            code.find("Tokyo") != std::string_view::npos || code.find("TOKYO") != std::string_view::npos)
            return GeodeticSystem::kTokyo;
        if (code == "2" || code == "02" || code.find("2011") != std::string_view::npos) return GeodeticSystem::kJgd2011;
        if (code == "1" || code == "01" || code.find("2000") != std::string_view::npos ||
            code.find("世界測地系") != std::string_view::npos)
            return GeodeticSystem::kJgd2000;
        return std::nullopt;
    }

    void ReadStrata(pugi::xml_node core) {
        std::vector<Stratum> left;
        int number = 0;
        size_t notKept = 0;   // strata with a lower boundary that cannot be kept
        for (pugi::xml_node entry : core.children(names_.stratum)) {
            const std::string where = Numbered(names_.stratum, ++number);
            Stratum s;
            s.depth = static_cast<float>(RequiredNumber(entry, names_.stratumDepth, where));
            // Names are kept exactly as written, blanks included.
            s.name = entry.child(names_.stratumName).text().get();
            if (BoundTextField(s.name)) data_.warnings.push_back(CutFieldWarning(Path(where, names_.stratumName)));
            if (s.depth <= 0) {
                // The strata list takes a depth of 0 as a free entry and
                // stops there, so such a stratum would hide all below it.
                // A file of thousands is named by its first few and a count.
                if (++notKept <= kStrataNamedInWarnings)
                    data_.warnings.push_back(where + ": a lower boundary of " + FormatSingle(s.depth) +
                                             " m cannot be kept; the stratum " + Quoted(s.name) + " is left out");
                continue;
            }
            (data_.strata.size() < static_cast<size_t>(kMostImportedStrata) ? data_.strata : left).push_back(s);
        }
        if (notKept > kStrataNamedInWarnings)
            data_.warnings.push_back(std::to_string(notKept - kStrataNamedInWarnings) +
                                     " more strata with a lower boundary of 0 m or less are left out");
        if (!left.empty()) {
            // The first few by name, so that one line says what went without
            // growing with the file.
            std::string named;
            for (size_t i = 0; i < left.size() && i < kStrataNamedInWarnings; ++i)
                named += (named.empty() ? "" : ", ") + Quoted(left[i].name) + " to " + FormatSingle(left[i].depth) + " m";
            if (left.size() > kStrataNamedInWarnings) named += ", \u2026";
            data_.warnings.push_back(std::to_string(left.size()) + " strata after the first " +
                                     std::to_string(kMostImportedStrata) + " are left out: " + named);
        }
    }

    void ReadReadings(pugi::xml_node core) {
        std::vector<DrillingProgress> progress;
        if (names_.progress) {
            int number = 0;
            for (pugi::xml_node entry : core.children(names_.progress)) {
                const std::string where = Numbered(names_.progress, ++number);
                DrillingProgress p;
                p.date = RequiredDate(entry, names_.progressDate, where);
                p.holeDepth = static_cast<float>(RequiredNumber(entry, names_.progressDepth, where));
                // No casing element: no casing that day. An empty one is a
                // measure left blank, taken as 0 like the others, and said so.
                const auto casing = OptionalNumber(entry, names_.progressCasing, where);
                if (!casing && entry.child(names_.progressCasing))
                    data_.warnings.push_back(Path(where, names_.progressCasing) + " is empty; 0 is taken");
                p.casingDepth = static_cast<float>(casing.value_or(0));
                progress.push_back(p);
            }
        }
        std::vector<WaterReading> readings;
        int number = 0;
        for (pugi::xml_node entry : core.children(kReading)) {
            const std::string where = Numbered(kReading, ++number);
            readings.push_back(names_.readingStatus ? Reading(entry, where) : OldestReading(entry, where));
        }
        SortReadingsByDate(readings);
        if (readings.size() > static_cast<size_t>(kMostImportedReadings)) {
            data_.warnings.push_back(std::to_string(readings.size() - kMostImportedReadings) + " water readings after the first " +
                                     std::to_string(kMostImportedReadings) + " are left out: " +
                                     DateText(readings[kMostImportedReadings].date) + " to " + DateText(readings.back().date));
            readings.resize(kMostImportedReadings);
        }
        data_.rows = DrillingRowsFrom(readings, std::move(progress));
    }

    // 1.10: the date in three parts and the hole depth with the reading; all
    // readings count as taken after work.
    WaterReading OldestReading(pugi::xml_node entry, const std::string& where) {
        WaterReading r;
        const char* parts[] = {"孔内水位_測定年", "孔内水位_測定月", "孔内水位_測定日"};
        int values[3] = {};
        for (int k = 0; k < 3; ++k) {
            std::string_view text = Trimmed(Need(entry, parts[k], where).text().get());
            auto value = ParseWholeNumber(text);
            if (!value) throw Problem{Path(where, parts[k]) + " is not a whole number: " + Quoted(text)};
            values[k] = *value;
        }
        r.date = {values[0], values[1], values[2]};
        if (!IsCalendarDate(r.date))
            throw Problem{where + ": " + std::to_string(values[0]) + "-" + std::to_string(values[1]) + "-" +
                          std::to_string(values[2]) + " is not a date"};
        r.YuChk = 1;
        r.holeDepth = static_cast<float>(OptionalNumber(entry, "孔内水位_掘削深度", where).value_or(0));
        TakeLevel(entry, where, "", r);
        return r;
    }

    WaterReading Reading(pugi::xml_node entry, const std::string& where) {
        WaterReading r;
        r.date = RequiredDate(entry, "孔内水位_測定年月日", where);
        const pugi::xml_node status = entry.child(names_.readingStatus);
        const std::string_view code = Trimmed(status.text().get());
        if (code == "1") {
            r.YuChk = 0;
        } else if (code != "2" && code != "3" && code != "4" && code != "9") {
            data_.warnings.push_back(Path(where, names_.readingStatus) +
                                     (status ? " " + Quoted(code) + " is no known code" : std::string(" is missing")) +
                                     "; the reading counts as taken after work");
        }
        const std::string_view type = names_.readingType ? Trimmed(entry.child(names_.readingType).text().get()) : "";
        TakeLevel(entry, where, type, r);
        return r;
    }

    // "No water" is written as an empty level whose type code ends in 1, or
    // as -99.99; any other empty level is simply not known.
    static void TakeLevel(pugi::xml_node entry, const std::string& where, std::string_view type, WaterReading& r) {
        auto level = OptionalNumber(entry, "孔内水位_孔内水位", where);
        if (!level) {
            r.kind = type.ends_with('1') ? WaterReading::Level::NoWater : WaterReading::Level::Unknown;
        } else if (static_cast<float>(*level) == kNoWaterLevel) {
            r.kind = WaterReading::Level::NoWater;
        } else {
            r.kind = WaterReading::Level::Measured;
            r.level = static_cast<float>(*level);
        }
    }

    const Names& names_;
    BoringData& data_;
};

const Names* NamesOf(std::string_view version) {
    for (const Version& v : kVersions)
        if (version == v.text) return v.names;
    return nullptr;
}

std::string KnownVersions() {
    std::string list;
    for (const Version& v : kVersions) list += (list.empty() ? "" : ", ") + std::string(v.text);
    return list;
}

int LineAt(const std::string& text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Numbers that are not finite ("INF", "NaN" read as numbers) and depths no
// borehole has would reach the drawings.
std::optional<std::string> ValueProblemIn(const BoringData& data) {
    if (!std::isfinite(data.GLHigt)) return std::string("the elevation is not a finite number");
    if (auto problem = DepthProblem(data.BVdep, "the drilled length")) return problem;
    for (size_t i = 0; i < data.strata.size(); ++i)
        if (auto problem = DepthProblem(data.strata[i].depth, "the depth of stratum " + std::to_string(i + 1)))
            return problem;
    for (size_t i = 0; i < data.rows.size(); ++i) {
        const std::string where = " of water reading " + std::to_string(i + 1);
        const DrillingRow& row = data.rows[i];
        if (auto problem = DepthProblem(row.Bcpdep, "the casing depth" + where)) return problem;
        if (auto problem = DepthProblem(row.Bbdep, "the hole depth" + where)) return problem;
        if (auto problem = DepthProblem(row.Bwl, "the water level" + where)) return problem;
    }
    return std::nullopt;
}

}  // namespace

std::variant<BoringData, ReadError> ParseBoringXml(std::string_view bytes, const std::string& fileName) {
    const std::string text = XmlBytesAsUtf8(bytes);
    pugi::xml_document document;
    // The encoding is settled above, whatever the declaration says. The
    // document type is skipped, so its DTD is never looked for. A name made
    // only of blanks is still a name.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    // A file too large for the memory there is is no broken file: it ends
    // the way every other allocation that fails does (one "out of memory" line).
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed)
        return ReadError{fileName, std::string("not an XML file: ") + parsed.description() + " (line " +
                                       std::to_string(LineAt(text, parsed.offset)) + ")"};
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot)
        return ReadError{fileName, std::string("not boring exchange data: the root element is ") + root.name() +
                                       ", not " + kRoot};
    const pugi::xml_attribute versionAttribute = root.attribute("DTD_version");
    if (!versionAttribute) return ReadError{fileName, std::string(kRoot) + " has no DTD_version attribute"};
    const std::string version(Trimmed(versionAttribute.value()));
    const Names* names = NamesOf(version);
    if (!names)
        return ReadError{fileName, "DTD version " + Quoted(version) + " is not known (known: " + KnownVersions() + ")"};

    BoringData data;
    data.dtdVersion = version;
    try {
        Walk(*names, data).Run(root);
    } catch (const Problem& problem) {
        return ReadError{fileName, problem.reason};
    }
    if (auto problem = ValueProblemIn(data)) return ReadError{fileName, *problem};
    return data;
}

std::variant<BoringData, ReadError> ReadBoringXml(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (auto* error = std::get_if<ReadError>(&bytes)) return *error;
    return ParseBoringXml(std::get<std::string>(bytes), Utf8FromPath(path));
}

}  // namespace qz
