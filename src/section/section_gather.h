#pragma once
// Each borehole of a section read from its file: a survey (.GWA) with its
// strata file, drilling table and field test files, analysed as `results`
// does, or boring exchange data (.XML) read as `import` reads it, without
// writing anything. Then the distances along the section: given, or the
// running sum of the geodesic distances between consecutive boreholes.
#include "common/geodesic.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "section/section_plan.h"
#include "section/section_warning.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qz {

struct Settings;

// A permeability test interval with its coefficient.
struct SectionTest {
    float top = 0, bottom = 0;   // m below ground
    std::string kText;           // "k=2.29×10⁻³", as drawn
    std::string kPlainText;      // "k=2.29E-3", for targets without raised digits (DXF)
};

struct SectionBorehole {
    std::string file;                 // the file as the plan names it
    std::string name;                 // the boring name, else the file's stem
    float groundElevation = 0;        // GH, m
    float drilledDepth = 0;           // m
    std::vector<Stratum> strata;      // lower boundaries in list order, free entries left out
    enum class Level { kMeasured, kNoWater, kNone };
    Level levelKind = Level::kNone;   // kNoWater: a "水位無し" reading; kNone: no reading chosen
    float level = 0;                  // m below ground (negative above), kMeasured only
    std::vector<SectionTest> tests;   // tests with a coefficient, in listing order
    std::optional<GeoPosition> position;   // XML files that give one
    double distance = 0;              // m along the section, once settled
    // Every file read for it (the survey or XML file first): an output may replace none.
    std::vector<std::filesystem::path> readFiles;
};

// A borehole's level by the choice: kNone with the reason when no row fits.
struct ChosenLevel {
    SectionBorehole::Level kind = SectionBorehole::Level::kNone;
    float level = 0;
    int row = -1;   // the row taken, -1 when none
};
ChosenLevel ChooseLevel(const Survey& survey, const LevelChoice& choice);

// Reads one borehole. Warnings (cut texts, missing field files, tests
// without a coefficient, what the XML reader left out) are added to `warnings`.
std::variant<SectionBorehole, ReadError> GatherBorehole(const std::filesystem::path& file, const std::string& nameInPlan,
                                                        const Settings& settings, const LevelChoice& choice,
                                                        std::vector<SectionWarning>& warnings);

struct SectionData {
    std::string title;
    int horizontalScale = 1000, verticalScale = 200;
    std::vector<SectionBorehole> boreholes;   // the readable ones, in plan order, distances settled
    std::vector<ReadError> failures;          // boreholes left out
    bool distancesComputed = false;           // from the coordinates: the caller tells the user
    std::vector<SectionWarning> warnings;
};

// Reads every borehole of the plan (paths relative to `sectionFile`'s
// folder) and settles the distances: all given, or none given and taken from
// the coordinates of every borehole in one geodetic system. An error when
// the distances cannot be settled or no borehole could be read; boreholes
// that cannot be read otherwise are left out and listed in `failures`.
std::variant<SectionData, ReadError> GatherSection(const SectionPlan& plan, const std::filesystem::path& sectionFile,
                                                   const Settings& settings);

// The distances from the positions: the first borehole at 0, each next one
// at the previous distance plus the geodesic distance between them. The
// reason when one has no position or the systems differ.
std::variant<std::vector<double>, std::string> RunningDistances(const std::vector<SectionBorehole>& boreholes);

}  // namespace qz
