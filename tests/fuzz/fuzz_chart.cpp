// A survey with its test, logging and strata files, drawn as the whole chart
// on the recording surface and composed as DXF in memory: the drawings do
// arithmetic on what the readers let through (scales stepped in loops,
// logarithms, divisions). The input is up to five files separated by the
// line "#~#": survey, pumping or steady-state test (by the first byte's
// lowest bit), JFT test, logging file, strata file.
#include "chart/draw_chart.h"
#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "common/depth_limit.h"
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "dxf/dxf_export.h"
#include "fuzz_support.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Files(const std::string& input) {
    static const std::string kSeparator = "\n#~#\n";
    std::vector<std::string> files;
    size_t start = 0;
    while (files.size() < 4) {
        size_t at = input.find(kSeparator, start);
        if (at == std::string::npos) break;
        files.push_back(input.substr(start, at - start));
        start = at + kSeparator.size();
    }
    files.push_back(input.substr(start));
    files.resize(5);
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool steady = data[0] & 1;
    const std::vector<std::string> files = Files(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    namespace fuzz = qz::fuzz;
    const std::string testName = steady ? "T00.CST" : "T00.AQT";
    std::filesystem::remove(fuzz::ScratchFolder() / (steady ? "T00.AQT" : "T00.CST"));
    fuzz::ScratchFile(testName, files[1]);
    fuzz::ScratchFile("J00.JFE", files[2]);
    fuzz::ScratchFile("L.SDT", files[3]);
    fuzz::ScratchFile("B.CLM", files[4]);

    qz::Settings settings;
    qz::Survey survey;
    survey.Reset(settings);
    if (qz::ReadSurveyFile(fuzz::ScratchFile("S.GWA", files[0]), survey, settings)) return 0;
    const std::string folder = fuzz::ScratchFolder().string() + "/";
    survey.AqtPath = folder;
    survey.AqtFName = "T";
    survey.ExtTxt = steady ? "CST" : "AQT";
    survey.JFTpath = folder;
    survey.JFTFname = "J";
    survey.ExtJft = "JFE";
    survey.loggingFile = folder + "L.SDT";
    survey.strataFile = folder + "B.CLM";
    if (std::holds_alternative<qz::ReadError>(qz::ReadStrataFile(survey.strataFile, survey.strata))) return 0;

    qz::FixedMetricsSurface metrics;
    qz::RecordingSurface recorder(metrics, 1);
    qz::SurfaceParameters parameters;
    qz::DrawChart(survey, settings, recorder, parameters);
    if (qz::IsDrawableDepth(survey.BVdep))
        qz::DxfFileText(qz::ComposeDxfDrawing(survey, settings, qz::DxfSettings{}));
    return 0;
}
