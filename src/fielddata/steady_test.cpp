/*
 * Parses a steady-state test file tagged CST001 or CST002 with TestFieldReader, skipping header
 * fields it does not use and reading the step table until the text ends. Only the last step row
 * feeds the coefficient. From it the code derives the drawdown, the interval length, the shape
 * factor and the rate, applies 1.15 Q log10(m L / r) / (π L s), and fills a CurrentTest with
 * depths, levels, the k parts, the discharge and its text. The reader keeps its first failure, so
 * failed() is checked only at fixed points. A read failure, an empty table or a bad depth is a
 * ReadError; an undefined coefficient only sets noCoefficientReason.
 */
#include "fielddata/steady_test.h"

#include "common/depth_limit.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "fielddata/k_result.h"
#include "fielddata/test_fields.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <cmath>
#include <optional>

namespace qz {

namespace {

// π as the steady-state formula has always written it.
constexpr double kPi = 3.14159;

struct StepRow {
    float time = 0, rate = 0, level = 0;
};

// The codes are kept raw and read later. rateTimeCode stays 0 in CST001 files, which never read
// it.
struct SteadyFile {
    bool cst002 = false;
    float top = 0, bottom = 0, radius = 0, naturalLevel = 0;
    int16_t kind = 0, shapeCode = 0, rateUnitCode = 0, rateTimeCode = 0;
    StepRow last;
};

// Any code other than 0 or 1 leaves m empty, so no coefficient is computed.
std::optional<double> ShapeFactor(int16_t code) {
    if (code == 0) return 4.0;
    if (code == 1) return 2.0;
    return std::nullopt;
}

// 1.15 Q log10(m L / r) / (π L s), in the units the values are given in.
double SteadyFormula(double Q, double m, double L, double r, double s) {
    // Nothing is guarded here. For example, Q=1e-4, m=4, L=2, r=0.05 and s=1 give 1.15 × 1e-4 ×
    // log10(160) / (3.14159 × 2) ≈ 4.03e-5. A zero s or L gives an infinite or NaN result, which
    // KResultOf judges.
    return 1.15 * Q * std::log10(m * L / r) / (kPi * L * s);
}

// The rate of a CST002 file in m³/s; none for an unknown unit or time code.
std::optional<double> CubicMetresPerSecond(const SteadyFile& f) {
    // For example, a rate of 30 with unit code 1 and time code 1 gives 30 × 0.001 / 60 = 0.0005.
    double c;
    switch (f.rateUnitCode) {
        case 0: c = 0.000001; break;
        case 1: c = 0.001; break;
        case 2: c = 1; break;
        default: return std::nullopt;
    }
    double t;
    switch (f.rateTimeCode) {
        case 0: t = 1; break;
        case 1: t = 60; break;
        default: return std::nullopt;
    }
    return f.last.rate * c / t;
}

// Why the formula gave no coefficient.
std::string SteadyFailure(const CurrentTest& t, bool knownShape) {
    // The inputs are checked in a fixed order and the first failing one is named; the last line is
    // the catch-all. steadyInputs is dereferenced unchecked: ParseSteadyTest sets it in every
    // branch.
    if (!knownShape) return "the shape code is neither 0 nor 1";
    const CurrentTest::SteadyInputs& in = *t.steadyInputs;
    if (!(in.s != 0)) return "the drawdown of the last step is 0";
    if (!(in.L != 0)) return "the test interval has no length";
    if (!(in.r > 0)) return "the radius is not above 0";
    if (!(in.m * in.L / in.r > 1)) return "m L / r is not above 1, so log10(m L / r) is not positive";
    if (!(in.Q > 0)) return "the rate of the last step is not above 0";
    return "the coefficient is not a positive number";
}

}  // namespace

std::variant<CurrentTest, ReadError> ParseSteadyTest(const std::string& text, const std::string& file,
                                                     const Settings& settings) {
    TestFieldReader in(text);
    SteadyFile f;
    const std::string tag = in.text("the version tag");
    if (in.failed()) return ReadError{file, in.failure()};
    if (tag != "CST001" && tag != "CST002")
        return ReadError{file, "not a steady-state test file (version " + QuotedExcerpt(tag) + ")"};
    f.cst002 = tag == "CST002";

    in.skip(5, "the five texts of line 2");
    f.top = in.single("the top depth");
    f.bottom = in.single("the bottom depth");
    f.kind = in.int16("the test kind");
    f.radius = in.single("the radius");
    if (f.cst002) in.skip(1, "line 3");
    f.naturalLevel = in.single("the natural level");
    if (f.cst002) {
        in.skip(2, "line 4");
    } else {
        in.skip(1, "line 4");
    }
    f.shapeCode = in.int16("the shape code");
    f.rateUnitCode = in.int16("the rate-unit code");
    if (f.cst002) f.rateTimeCode = in.int16("the rate-time code");
    in.skip(f.cst002 ? 2 : 7, "line 5");
    if (f.cst002) in.skip(5, "line 6");
    in.skip(1, "the step-table heading");

    int steps = 0;
    std::vector<CurrentTest::SteadyStep> table;
    // A row cut short fails the reader and ends the loop. Row 10001 fails the whole file.
    while (!in.failed() && !in.atEnd()) {
        if (steps == kMaxSteadySteps) {
            in.fail("the step table has more than " + std::to_string(kMaxSteadySteps) + " rows");
            break;
        }
        ++steps;
        f.last.time = in.single(FieldName("the time of step row ", steps));
        f.last.rate = in.single(FieldName("the rate of step row ", steps));
        f.last.level = in.single(FieldName("the level of step row ", steps));
        // Only complete rows enter the table.
        if (!in.failed()) table.push_back({f.last.time, f.last.rate, f.last.level});
    }
    if (in.failed()) return ReadError{file, in.failure()};
    if (steps == 0) return ReadError{file, "the step table has no rows"};
    if (auto problem = DepthProblem(f.top, "the top depth")) return ReadError{file, *problem};
    if (auto problem = DepthProblem(f.bottom, "the bottom depth")) return ReadError{file, *problem};

    CurrentTest t;
    t.SteadyKind = f.kind;
    t.steadySteps = std::move(table);
    const double drawdown = std::fabs(static_cast<double>(f.naturalLevel) - f.last.level);   // file's level unit
    const double length = std::fabs(static_cast<double>(f.bottom) - f.top);                  // m
    const std::optional<double> m = ShapeFactor(f.shapeCode);
    std::optional<double> discharge;   // l/min
    double k = 0;                      // in the unit of k-Unit; 0 when undefined
    // In CST002 the depths and levels are stored negated. When kUnit is not 1, k is multiplied by
    // 100: 4.03e-5 becomes 4.03e-3.
    if (f.cst002) {
        t.TopDepth = -f.top;
        t.BottomDepth = -f.bottom;
        t.StaticLevel = -f.naturalLevel;
        t.PumpLevel = -f.last.level;
        if (auto Q = CubicMetresPerSecond(f)) {
            // 0.0005 becomes 0.0005 × 60 × 1000 = 30.
            discharge = *Q * 60 * 1000;
            if (m) k = SteadyFormula(*Q, *m, length, f.radius, drawdown) / (settings.kUnit == 1 ? 1.0 : 0.01);
            // The inputs the formula used are recorded, with m as 0 for an unknown shape, so
            // SteadyFailure can name the one that failed.
            t.steadyInputs = CurrentTest::SteadyInputs{true, *Q, m.value_or(0), length, f.radius, drawdown};
        } else {
            // The reason is set here, so SteadyFailure is never consulted for this case.
            t.steadyInputs = CurrentTest::SteadyInputs{true, 0, m.value_or(0), length, f.radius, drawdown};
            t.noCoefficientReason = "the rate-unit or rate-time code is unknown";
        }
    } else {
        // CST001 levels are divided by 100, and the length is multiplied by 100 to put it in
        // centimetres. Only rate codes 0 (×0.06, so 500 gives 30) and 1 give a discharge; any
        // other code leaves it empty.
        t.TopDepth = f.top;
        t.BottomDepth = f.bottom;
        t.StaticLevel = -f.naturalLevel / 100;
        t.PumpLevel = -f.last.level / 100;
        if (m) k = KUnitFactor(settings.kUnit) * SteadyFormula(f.last.rate, *m, length * 100, f.radius, drawdown);
        t.steadyInputs = CurrentTest::SteadyInputs{false, f.last.rate, m.value_or(0), length * 100, f.radius, drawdown};
        if (f.rateUnitCode == 0) discharge = f.last.rate * 0.06;
        if (f.rateUnitCode == 1) discharge = f.last.rate * 1.0;
    }
    // With QUnit 1 the discharge is per metre of interval. A zero length gives infinity or NaN,
    // which the next line drops, so the text shows "－".
    if (discharge && settings.QUnit == 1) *discharge /= length;
    if (discharge && !std::isfinite(*discharge)) discharge.reset();

    const KResult result = KResultOf(k);
    if (!result.defined() && t.noCoefficientReason.empty()) t.noCoefficientReason = SteadyFailure(t, m.has_value());
    t.KMantissa = result.mantissa;
    t.KExponent = result.exponent;
    t.KValue = result.value;
    // Test kind 0 is written "Q="; any other kind is written "Q'=".
    const std::string symbol = f.kind == 0 ? "Q=" : "Q'=";
    if (discharge) {
        t.Discharge = static_cast<float>(*discharge);
        t.QText = symbol + FormatNumber(*discharge, "0.00");
    } else {
        t.QText = symbol + "－";
    }
    return t;
}

std::variant<CurrentTest, ReadError> ReadSteadyTest(const std::filesystem::path& path, const Settings& settings) {
    auto text = ReadTestFileText(path);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    return ParseSteadyTest(std::get<std::string>(text), Utf8FromPath(path), settings);
}

}  // namespace qz
