#pragma once
// A generator of large surveys for the speed benchmark and the tests that
// compare cached and uncached drawing: a survey with every table full and test
// files of every kind, written in the formats the readers read.
#include "document/survey.h"

#include <filesystem>
#include <string>

namespace qz::bench {

struct HeavySurveySizes {
    int drillingRows = 201;
    int pumpTests = 100;        // AQT002 files in the pumping set
    int pumpRows = 99;          // pumping rows and recovery rows of each
    int jftTests = 100;         // JFT003 files in the JFT set
    int jftPoints = 2000;
    int loggingPoints = 801;    // depth points of the logging file, ten runs each
    int unrelatedFiles = 0;     // files of other names in the test folder
};

// The sizes the speed figures are taken with.
HeavySurveySizes HeavySizes();
// Ten tests per set and a few points each: the folder-crowding case.
HeavySurveySizes LightSizes(int unrelatedFiles);

// Writes the test files (HV00.AQT.., HJ00.JFE.., HEAVY.SDT) and HEAVY.GWA into
// `folder`, starting from the example survey `examplesFolder`/KB-1.GWA, and
// returns the survey as read back from HEAVY.GWA.
Survey WriteHeavySurvey(const std::filesystem::path& folder, const std::filesystem::path& examplesFolder,
                        const HeavySurveySizes& sizes);

}  // namespace qz::bench
