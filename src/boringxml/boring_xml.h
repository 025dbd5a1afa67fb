#pragma once
// Boring exchange data: one borehole of an electronic delivery as an XML file
// (root ボーリング情報, DTD versions 1.10 to 4.00). The reader takes what a
// survey starts from: the boring name, elevation and drilled length, the
// survey name and the display scale where the file gives them, the strata and
// the water levels taken while drilling. Permeability tests in the
// file are not read: a survey's tests come from the field files.
#include "common/geodesic.h"
#include "common/text_file.h"
#include "document/survey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qz {

// Readings beyond these are left out with a warning.
// A display scale is taken only within the chart's scales, 1/50 to 1/500.
inline constexpr int kSmallestImportedScale = 50;
inline constexpr int kLargestImportedScale = 500;

inline constexpr int kMostImportedReadings = 200;
inline constexpr int kMostImportedStrata = kStrataSlots;
// Strata left out are named in a warning up to this many, then counted.
inline constexpr size_t kStrataNamedInWarnings = 3;

struct BoringData {
    std::string dtdVersion;             // "1.10", "2.00", "2.01", "2.10", "3.00" or "4.00"
    std::string bvno;                   // the boring name as written
    float GLHigt = 0;                   // elevation of the hole mouth, m
    float BVdep = 0;                    // drilled length, m
    std::string surveyName;             // 標題情報/調査基本情報/調査名, empty when not given
    int scaleDenominator = 0;           // the display scale 1/N; 0 when not given or not usable
    std::vector<Stratum> strata;        // lower boundaries in file order, at most 20
    std::vector<DrillingRow> rows;      // one per water reading in date order, at most 200
    std::vector<std::string> warnings;  // what was left out or taken as 0
    // 経度緯度情報 with its 測地系; none when the file gives no usable position.
    std::optional<GeoPosition> position;
};

// Reads the file; a reason names the file and, where there is one, the
// element and its problem. The DTD the file names is never fetched.
std::variant<BoringData, ReadError> ReadBoringXml(const std::filesystem::path& path);

// The same for bytes already in memory; `fileName` goes into the reasons.
std::variant<BoringData, ReadError> ParseBoringXml(std::string_view bytes, const std::string& fileName);

}  // namespace qz
