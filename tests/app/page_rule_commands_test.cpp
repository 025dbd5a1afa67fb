// The page rule as the drawing commands apply it: one warning per output
// that does not hold its drawing, naming it, none once --zoom fit is given,
// and nup refusing a file that is no composition.
#include "support/test_paths.h"
#include "run_program.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kRuleExamples = QUZERIN_EXAMPLES;
const std::string kRuleKb1 = kRuleExamples + "/KB-1.GWA";
const std::string kRuleKb2 = kRuleExamples + "/KB-2.GWA";
const std::string kRuleList = kRuleExamples + "/KB-ALL.CMB";

class PageRuleCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Out(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // Runs the program with an empty settings folder; standard error goes to errors.txt.
    int Run(const std::string& args) {
        return qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + args + " --settings-dir " +
                                        dir.path().toStdString() + " >/dev/null 2>" + Out("errors.txt"))
            .first;
    }
    std::string Errors() {
        QFile file(QString::fromStdString(Out("errors.txt")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(PageRuleCommands, EveryOutputWarnsOnceWhenItsPageIsTooSmallAndFitHoldsIt) {
    struct Case {
        std::string args;
        int warnings;
        std::vector<std::string> named;   // parts of the warning
    };
    const Case cases[] = {
        {"chart " + kRuleKb1 + " -o " + Out("a4.pdf") + " --paper A4", 1,
         {"warning: " + Out("a4.pdf") + ": the drawing needs ", "A4 portrait (210 x 297 mm)", "--zoom "}},
        {"chart " + kRuleKb1 + " -o " + Out("a4l.png") + " --dpi 50 --paper A4 --landscape", 1, {"A4 landscape"}},
        {"chart " + kRuleKb1 + " -o " + Out("fit.pdf") + " --paper A4 --zoom fit", 0, {}},
        {"chart " + kRuleKb1 + " -o " + Out("a3l.pdf"), 0, {}},
        // A book without a paper gives each page the smallest that holds it.
        {"chart " + kRuleKb1 + " " + kRuleKb2 + " --book " + Out("site.pdf"), 0, {}},
        {"chart " + kRuleKb1 + " " + kRuleKb2 + " --book " + Out("a4site.pdf") + " --paper A4", 2,
         {Out("a4site.pdf") + " page 1 (" + kRuleKb1 + ")", Out("a4site.pdf") + " page 2 (" + kRuleKb2 + ")"}},
        {"chart " + kRuleKb1 + " " + kRuleKb2 + " --book " + Out("fitsite.pdf") + " --paper A4 --zoom fit", 0, {}},
        // The composition counts every slot: no paper holds both charts at full size.
        {"nup " + kRuleList + " -o " + Out("nup.pdf"), 1, {"A3 landscape", "--zoom 7"}},
        {"nup " + kRuleList + " -o " + Out("nup70.pdf") + " --paper A3 --landscape --zoom 70", 0, {}},
        {"nup " + kRuleList + " -o " + Out("nupa3.pdf") + " --paper A3 --zoom 70", 1, {"A3 portrait"}},
        {"nup " + kRuleList + " -o " + Out("nupfit.pdf") + " --paper A4 --zoom fit", 0, {}},
        {"sheet " + kRuleKb1 + " -o " + Out("sheet.pdf"), 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 0) << c.args << "\n" << Errors();
        const std::string errors = Errors();
        // KB-1's first remark, which its box cannot hold, is named beside the page's warning.
        EXPECT_EQ(Count(errors, ": warning: ") - Count(errors, " is not drawn"), c.warnings) << c.args << "\n" << errors;
        for (const std::string& part : c.named) EXPECT_NE(errors.find(part), std::string::npos) << part << "\n" << errors;
    }
}

TEST_F(PageRuleCommands, ZoomOtherThanFullSizeNotesTheScaleOnce) {
    ASSERT_EQ(Run("chart " + kRuleKb1 + " " + kRuleKb2 + " --book " + Out("half.pdf") + " --zoom 50"), 0) << Errors();
    EXPECT_EQ(Count(Errors(), "note: at 50 % the paper scale is no longer the survey's 1/200 but about 1/400"), 1)
        << Errors();
    ASSERT_EQ(Run("chart " + kRuleKb1 + " -o " + Out("full.png") + " --dpi 50"), 0) << Errors();
    EXPECT_EQ(Errors().find("note:"), std::string::npos) << Errors();
}

TEST_F(PageRuleCommands, SheetRunningPastItsPageSaysSo) {
    // A boring number far wider than the header's field.
    const std::string survey = Out("LONG.GWA");
    {
        QFile file(QString::fromStdString(survey));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"" + QByteArray(120, 'W') + "\",\"\",\"\",100,12.5,\"\"\r\n5,1,0,1.0,2.0,0.8\r\n");
    }
    ASSERT_EQ(Run("sheet " + survey + " -o " + Out("long.pdf")), 0) << Errors();
    EXPECT_EQ(Count(Errors(), "warning: " + Out("long.pdf") + ": the drawing needs "), 1) << Errors();
}

TEST_F(PageRuleCommands, NupRefusesAFileThatIsNoComposition) {
    for (const std::string& file : {kRuleKb1, std::string(QUZERIN_EXAMPLES) + "/../README.md"}) {
        EXPECT_EQ(Run("nup " + file + " -o " + Out("none.pdf")), 1) << file;
        EXPECT_NE(Errors().find(": not a composition file"), std::string::npos) << Errors();
        EXPECT_EQ(Count(Errors(), "\n"), 1) << Errors();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Out("none.pdf"))));
    }
}

TEST_F(PageRuleCommands, ZoomTakesFitOrAPercentage) {
    EXPECT_EQ(Run("chart " + kRuleKb1 + " -o " + Out("x.png") + " --zoom fits"), 2);
    EXPECT_NE(Errors().find("--zoom takes a percentage from 1 to 1000, or fit"), std::string::npos) << Errors();
    EXPECT_EQ(Run("nup " + kRuleList + " -o " + Out("x.png") + " --zoom 0"), 2);
    EXPECT_EQ(Run("chart " + kRuleKb1 + " -o " + Out("fit.png") + " --dpi 50 --paper A4 --zoom FIT"), 0) << Errors();
    QImage image(QString::fromStdString(Out("fit.png")));
    EXPECT_EQ(image.size(), QSize(413, 585));   // A4 portrait at 50 dpi
}

}  // namespace
