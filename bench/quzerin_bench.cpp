// The speed figures of Quzerin: one line per figure, "name value", the median
// CPU time of several runs in milliseconds. Not a test; scripts/bench.sh builds
// it in Release and runs it.
#include "heavy_survey.h"
#include "iconv_cp932.h"

#include "render/chart_measure.h"
#include "render/chart_output.h"
#include "render/chart_printing.h"
#include "render/current_printer.h"
#include "render/preview_drawing.h"
#include "render/painter_surface.h"
#include "render/section_output.h"
#include "chart/draw_chart.h"
#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "chart/run_counting_surface.h"
#include "common/cp932.h"
#include "common/text_file.h"
#include "document/survey_file.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_opening.h"
#include "fielddata/field_file_cache.h"
#include "print/chart_preview.h"
#include "print/page_rule.h"
#include "section/section_gather.h"
#include "section/section_paint.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace qz::bench {
namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr int kPictureWidth = 1290, kPictureHeight = 912;   // the preview's picture on a common screen

double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median CPU time of each work, the works run in turn `runs` times
// after one warm-up round (which warms fonts and the file system).
std::vector<double> InterleavedMediansMs(int runs, const std::vector<std::function<void()>>& works) {
    for (const auto& work : works) work();
    std::vector<std::vector<double>> times(works.size());
    for (int i = 0; i < runs; ++i)
        for (size_t w = 0; w < works.size(); ++w) {
            const double start = CpuMilliseconds();
            works[w]();
            times[w].push_back(CpuMilliseconds() - start);
        }
    std::vector<double> medians;
    for (auto& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

double MedianMs(int runs, const std::function<void()>& work) { return InterleavedMediansMs(runs, {work})[0]; }

// Figures whose names hold this text are taken; all when it is empty
// (--only, for profiling one figure).
std::string onlyFigures;

// The program whose cold runs are timed (--quzerin); none: no cold figures.
std::string quzerinBinary;

// Where the generated surveys go and stay (--keep, for comparing outputs of
// two builds); when empty, a temporary folder removed at the end.
std::string keptFolder;

bool Wanted(const char* name) { return onlyFigures.empty() || std::string(name).find(onlyFigures) != std::string::npos; }

void Report(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

// The median of the runs of a wanted figure, reported; 0 for others.
double Figure(const char* name, int runs, const std::function<void()>& work) {
    if (!Wanted(name)) return 0;
    const double value = MedianMs(runs, work);
    Report(name, value);
    return value;
}

struct Picture {
    QImage image{kPictureWidth, kPictureHeight, QImage::Format_RGB32};
    Picture() {
        const int dotsPerMetre = static_cast<int>(kScreenDotsPerInch / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
};

SurfaceParameters ScreenParameters(const Survey& survey) {
    // An A4 landscape page, as the preview shows it.
    ChartPreview preview(297, 210, kPictureWidth * 25.4 / kScreenDotsPerInch, survey);
    return preview.Screen();
}

// A full redraw of the preview's picture, as the window draws it.
void Redraw(Picture& picture, Survey& survey, const Settings& settings, const SurfaceParameters& parameters) {
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    PainterSurface surface(painter, kScreenDotsPerInch);
    ChartCarryOver carryOver;
    DrawChart(survey, settings, surface, parameters, carryOver, false);
}

std::vector<RecordedOp> RecordRedraw(Picture& picture, Survey& survey, const Settings& settings,
                                     const SurfaceParameters& parameters) {
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    PainterSurface surface(painter, kScreenDotsPerInch);
    RecordingSurface recorder(surface, parameters.magnification);
    DrawChart(survey, settings, recorder, parameters);
    return recorder.Ops();
}

// Draws recorded operations again on the painter: the cost of the painting
// alone, without reading, laying out or measuring.
void Replay(Picture& picture, const std::vector<RecordedOp>& ops, const SurfaceParameters& parameters) {
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    PainterSurface surface(painter, kScreenDotsPerInch);
    const double M = parameters.magnification;
    surface.SetScale(-parameters.LeftOffset * M, -parameters.BaseOffset * M);
    std::string font;
    double size = -1;
    for (const RecordedOp& op : ops) {
        surface.SetForeColor(op.color);
        surface.SetDrawWidth(op.width);
        surface.SetDrawStyle(op.style);
        const double x1 = op.x1 * M, y1 = -op.y1 * M, x2 = op.x2 * M, y2 = -op.y2 * M;
        switch (op.kind) {
        case RecordedOp::kLine: surface.Line(x1, y1, x2, y2); break;
        case RecordedOp::kBox: surface.Box(x1, y1, x2, y2); break;
        case RecordedOp::kFill: surface.FilledBox(x1, y1, x2, y2); break;
        case RecordedOp::kCircle: surface.Circle(x1, y1, op.r * M); break;
        case RecordedOp::kDisc: surface.FilledCircle(x1, y1, op.r * M); break;
        case RecordedOp::kPoint: surface.PSet(x1, y1); break;
        case RecordedOp::kText:
            if (op.font != font) surface.SetFontName(font = op.font);
            if (op.size != size) surface.SetFontSize((size = op.size) * M);
            surface.SetCurrentX(x1);
            surface.SetCurrentY(y1);
            surface.PrintContinued(op.text);
            break;
        }
    }
}

// Uncached figures start every run from an empty cache of field files.
void ClearFieldFileCache() { SharedFieldFileCache().Clear(); }

// The pumping, JFT and logging files of a generated survey folder.
std::vector<std::filesystem::path> FieldFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".AQT" || extension == ".JFE" || extension == ".SDT") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ReadFieldFiles(const std::vector<std::filesystem::path>& files, Survey& survey, const Settings& settings) {
    FieldFileCache& cache = SharedFieldFileCache();
    LevelStore levels;
    for (const auto& path : files) {
        const std::string extension = path.extension().string();
        if (extension == ".AQT") cache.ReadPumpTest(path, settings, levels);
        if (extension == ".JFE") cache.ReadJftTest(path, levels);
        if (extension == ".SDT") cache.ReadLoggingFile(path, survey);
    }
}

// CP932 conversion alone, our tables against glibc's iconv: every field file
// of the heavy survey read (its bytes already in memory), and the heavy DXF
// written.
void ConversionFigures(int runs, const std::vector<std::filesystem::path>& fieldFiles, const std::string& dxfText) {
    const char* const names[] = {"cp932_read_heavy_ms", "cp932_read_heavy_iconv_ms", "cp932_write_dxf_ms",
                                 "cp932_write_dxf_iconv_ms"};
    if (std::none_of(std::begin(names), std::end(names), Wanted)) return;
    std::string fieldBytes;
    for (const auto& path : fieldFiles) {
        std::ifstream in(path, std::ios::binary);
        fieldBytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t sink = 0;
    const auto read = InterleavedMediansMs(runs, {[&] { sink += Cp932ToUtf8(fieldBytes).size(); },
                                                  [&] { sink += IconvCp932ToUtf8(fieldBytes).size(); }});
    const auto write = InterleavedMediansMs(runs, {[&] { sink += Utf8ToCp932(dxfText).value_or("").size(); },
                                                   [&] { sink += IconvUtf8ToCp932(dxfText).value_or("").size(); }});
    std::printf("# cp932: %.1f MB of field files, %.1f MB of DXF, %zu bytes made\n", fieldBytes.size() / 1e6,
                dxfText.size() / 1e6, sink);
    const double figures[] = {read[0], read[1], write[0], write[1]};
    for (int f = 0; f < 4; ++f)
        if (Wanted(names[f])) Report(names[f], figures[f]);
}

// The preview on the heavy survey as the window draws it when a user opens
// it and moves the chart with the arrow buttons (no printer: the window takes
// the page that holds the chart). Runs are counted, not timed.
struct PreviewOpened {
    PreviewDrawing drawing;
    QSizeF pageMm;
    ChartPreview preview;
    QImage picture;
    ChartCarryOver carryOver;
    PreviewOpened(Survey& survey, const Settings& settings, const CurrentPrinter& printer)
        : drawing(survey, settings),
          pageMm(drawing.PageMm(printer)),
          preview(PreviewOfPage(pageMm, survey)),
          picture(PreviewPictureSize(pageMm), QImage::Format_RGB32) {
        Show(false);
    }
    void Show(bool redraw) {
        drawing.DrawPicture(picture, preview, carryOver, redraw);
        drawing.PageWarnings(preview, pageMm, carryOver);
    }
    void Move(PreviewMove move) {
        preview.Move(move, "100");
        Show(true);
    }
};

void PreviewFigures(int runs, Survey& survey, const Settings& settings) {
    if (!Wanted("preview_open_heavy") && !Wanted("preview_move_heavy")) return;
    CurrentPrinter printer;
    Figure("preview_open_heavy_ms", runs, [&] { PreviewOpened opened(survey, settings, printer); });
    PreviewOpened opened(survey, settings, printer);
    if (Wanted("preview_open_heavy_runs")) Report("preview_open_heavy_runs", opened.drawing.chartRuns());
    const int runsBefore = opened.drawing.chartRuns();
    opened.Move(PreviewMove::kRight);
    if (Wanted("preview_move_heavy_runs"))
        Report("preview_move_heavy_runs", opened.drawing.chartRuns() - runsBefore);
    bool toTheLeft = true;
    Figure("preview_move_heavy_ms", runs, [&] {
        opened.Move(toTheLeft ? PreviewMove::kLeft : PreviewMove::kRight);
        toTheLeft = !toTheLeft;
    });
}

// The chart runs of `quzerin chart HEAVY.GWA -o x.pdf`: the page rule's
// measurements and the drawing written.
void ChartPdfRuns(Survey& survey, const Settings& settings, const std::filesystem::path& folder) {
    if (!Wanted("chart_pdf_heavy_runs")) return;
    ChartMeasure measure(survey, settings);
    const PageDecision decision = DecidePage({}, "chart", measure.PageMeasureAtHome(), measure.PageEstimateAtHome());
    ChartPreview preview(decision.paper.widthMm, decision.paper.heightMm, decision.paper.widthMm, survey);
    preview.ApplyZoom(ZoomText(decision.zoom));
    const SurfaceParameters parameters = preview.Printing(settings);
    int written = 0;
    WriteChartPdf(folder / "runs.pdf", PageSize{decision.paper.widthMm, decision.paper.heightMm}, [&](Surface& surface) {
        RunCountingSurface counted(surface, written);
        DrawChart(survey, settings, counted, parameters);
    });
    Report("chart_pdf_heavy_runs", measure.runs() + written);
}

// The CPU time (user and system) of one run of the program as a new
// process, its output thrown away; negative when it could not run or failed.
double ColdRunMs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(quzerinBinary.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Whole-process figures: each command started anew, as a user or a script
// starts it, library loading and start-up included. Each is also given as a
// ratio to `quzerin --version` taken in the same turns, which the machine's
// speed and load cancel out of.
void ColdFigures(int runs, const std::filesystem::path& folder) {
    const std::string survey = (folder / "heavy" / "HEAVY.GWA").string();
    const std::string settingsDir = (folder / "cold-settings").string();
    std::filesystem::create_directories(settingsDir);
    struct Cold {
        const char* name;
        const char* ratioName;
        std::vector<std::string> args;
    };
    const std::vector<Cold> colds = {
        {"cold_version_ms", "", {"--version"}},
        {"cold_dxf_ms", "cold_dxf_ratio",
         {"dxf", survey, "-o", (folder / "cold.DXF").string(), "--settings-dir", settingsDir}},
        {"cold_results_ms", "cold_results_ratio", {"results", survey, "--settings-dir", settingsDir}},
        {"cold_chart_jsonl_ms", "cold_chart_jsonl_ratio",
         {"chart", survey, "-o", (folder / "cold.jsonl").string(), "--settings-dir", settingsDir}},
        {"cold_fit_pdf_heavy_ms", "",
         {"fit", survey, "-o", (folder / "cold-fit.pdf").string(), "--settings-dir", settingsDir}},
    };
    bool wanted = false;
    for (const Cold& c : colds) wanted = wanted || Wanted(c.name) || (*c.ratioName && Wanted(c.ratioName));
    if (!wanted) return;
    std::vector<std::vector<double>> times(colds.size());
    for (int i = 0; i <= runs; ++i)   // the first turn warms the file system and is not counted
        for (size_t c = 0; c < colds.size(); ++c) {
            const double ms = ColdRunMs(colds[c].args);
            if (ms < 0) {
                std::fprintf(stderr, "%s: quzerin failed\n", colds[c].name);
                return;
            }
            if (i > 0) times[c].push_back(ms);
        }
    std::vector<double> medians;
    for (auto& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    for (size_t c = 0; c < colds.size(); ++c) {
        if (Wanted(colds[c].name)) Report(colds[c].name, medians[c]);
        if (*colds[c].ratioName && Wanted(colds[c].ratioName)) Report(colds[c].ratioName, medians[c] / medians[0]);
    }
}

int Run(int runs) {
    const std::filesystem::path folder =
        keptFolder.empty() ? std::filesystem::temp_directory_path() / ("quzerin-bench-" + std::to_string(::getpid()))
                           : std::filesystem::path(keptFolder);
    if (keptFolder.empty()) std::filesystem::remove_all(folder);
    const std::filesystem::path examples = QUZERIN_EXAMPLES;
    Settings settings;
    Survey heavy = WriteHeavySurvey(folder / "heavy", examples, HeavySizes());
    Survey crowded = WriteHeavySurvey(folder / "crowded", examples, LightSizes(4000));
    Survey empty = WriteHeavySurvey(folder / "empty", examples, LightSizes(0));
    // A site's folder of test files has stood for a while: the caches keep
    // only what has not changed within the last seconds.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        std::filesystem::last_write_time(entry.path(), longAgo);
    for (const char* part : {"heavy", "crowded", "empty"}) std::filesystem::last_write_time(folder / part, longAgo);
    Survey kb1;
    if (auto error = ReadSurveyFile(examples / "KB-1.GWA", kb1, settings)) {
        std::fprintf(stderr, "%s: %s\n", error->file.c_str(), error->reason.c_str());
        return 1;
    }

    Picture picture;
    const SurfaceParameters heavyScreen = ScreenParameters(heavy);
    const std::vector<RecordedOp> ops = RecordRedraw(picture, heavy, settings, heavyScreen);
    // The heavy figures are taken in turns, run by run, so that a
    // change in the machine's load between them cannot bend their ratios.
    const bool uncachedWanted = Wanted("redraw_heavy_ms") || Wanted("redraw_ratio");
    const bool cachedWanted = Wanted("redraw_cached_heavy_ms") || Wanted("redraw_cached_ratio");
    const bool replayWanted = Wanted("replay_heavy_ms") || Wanted("redraw_ratio") || Wanted("redraw_cached_ratio");
    // Reading alone: every field file of the heavy survey read into an empty
    // cache (opening, converting and parsing), nothing drawn. What a redraw
    // from files costs beyond a redraw from the cache is at least this.
    const std::vector<std::filesystem::path> heavyFiles = FieldFilesIn(folder / "heavy");
    const bool readWanted = Wanted("read_heavy_ms");
    Survey readingSurvey = heavy;   // a logging file sets what it tells of the borehole
    const auto heavy4 = InterleavedMediansMs(runs, {
        [&] {
            if (!uncachedWanted) return;
            ClearFieldFileCache();
            Redraw(picture, heavy, settings, heavyScreen);
        },
        [&] {
            if (replayWanted) Replay(picture, ops, heavyScreen);
        },
        [&] {
            if (cachedWanted) Redraw(picture, heavy, settings, heavyScreen);
        },
        [&] {
            if (!readWanted) return;
            ClearFieldFileCache();
            ReadFieldFiles(heavyFiles, readingSurvey, settings);
        },
    });
    const double redraw = heavy4[0], replay = heavy4[1], cached = heavy4[2];
    if (Wanted("redraw_heavy_ms")) Report("redraw_heavy_ms", redraw);
    if (Wanted("replay_heavy_ms")) Report("replay_heavy_ms", replay);
    if (Wanted("redraw_ratio")) Report("redraw_ratio", redraw / replay);
    if (Wanted("redraw_cached_heavy_ms")) Report("redraw_cached_heavy_ms", cached);
    if (Wanted("redraw_cached_ratio")) Report("redraw_cached_ratio", cached / replay);
    if (readWanted) Report("read_heavy_ms", heavy4[3]);
    const SurfaceParameters kb1Screen = ScreenParameters(kb1);
    Figure("redraw_kb1_ms", runs, [&] { Redraw(picture, kb1, settings, kb1Screen); });

    DxfSettings dxf;
    AdjustDxfSettingsForSurvey(dxf, heavy, false);
    ReadDxfLoggingData(heavy);
    ApplyDxfDialogFill(dxf);
    std::string dxfText;
    Figure("dxf_heavy_ms", runs, [&] {
        ClearFieldFileCache();
        dxfText = DxfFileText(ComposeDxfDrawing(heavy, settings, dxf));
    });
    Figure("dxf_cached_heavy_ms", runs, [&] { dxfText = DxfFileText(ComposeDxfDrawing(heavy, settings, dxf)); });
    const std::filesystem::path dxfPath = folder / "HEAVY.DXF";
    if (dxfText.empty()) dxfText = DxfFileText(ComposeDxfDrawing(heavy, settings, dxf));
    Figure("dxf_write_bytes_ms", runs, [&] { WriteTextFileAtomically(dxfPath, dxfText); });

    ConversionFigures(runs, heavyFiles, dxfText);

    // A chart run that reads its tests (the folder lookup included) and draws
    // on a surface that only measures.
    auto headlessRun = [&](Survey& survey) {
        FixedMetricsSurface surface;
        DrawChart(survey, settings, surface, ScreenParameters(survey));
    };
    Figure("lookup_crowded_ms", runs, [&] { headlessRun(crowded); });
    Figure("lookup_empty_ms", runs, [&] { headlessRun(empty); });

    PreviewFigures(runs, heavy, settings);
    ChartPdfRuns(heavy, settings, folder);
    // A section of 50 boreholes from their files (the example survey at
    // 20 m steps, its tests analysed anew each run), laid out and painted
    // on a page image at the zoom that fits A3 landscape.
    SectionPlan fifty;
    for (int i = 0; i < 50; ++i) fifty.boreholes.push_back({(examples / "KB-1.GWA").string(), 20.0 * i});
    Figure("section_50_ms", runs, [&] {
        ClearFieldFileCache();
        auto gathered = GatherSection(fifty, {}, settings);
        const SectionDrawing drawing = LayOutSection(std::get<SectionData>(gathered));
        const PageDecision page = DecidePage(PageRequest{PaperOf(true, true), false, std::nullopt}, "", SectionPageMeasure(drawing));
        RenderChartImage({page.paper.widthMm, page.paper.heightMm}, kScreenDotsPerInch,
                         SectionPageDrawing(drawing, page.paper, page.zoom));
    });

    if (!quzerinBinary.empty()) ColdFigures(runs, folder);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peak_rss_mb", usage.ru_maxrss / 1024.0);
    if (keptFolder.empty()) std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace
}  // namespace qz::bench

int main(int argc, char** argv) {
    int runs = 11;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--only") qz::bench::onlyFigures = argv[i + 1];
        if (std::string(argv[i]) == "--keep") qz::bench::keptFolder = argv[i + 1];
        if (std::string(argv[i]) == "--quzerin") qz::bench::quzerinBinary = argv[i + 1];
    }
    QGuiApplication app(argc, argv);
    qz::PainterSurface::InstallFontSubstitutions();
    return qz::bench::Run(runs);
}
