// The writer on the paths a healthy disk never takes, met through injected
// faults: no unnamed files, a folder sync that fails, a full disk in the
// middle of a survey and its strata file. And the program's own files,
// written without ever following a name planted in their place.
#include "common/text_file.h"
#include "document/survey_file.h"
#include "platform/file_lock.h"
#include "platform/output_file_faults.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <set>

namespace qz {
namespace {

using test::NamesIn;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Faults for one test; none after it.
class WriterFaults : public ::testing::Test {
protected:
    // Faults are set through a free function, not per object, so clearing them here keeps them
    // from reaching later tests.
    ~WriterFaults() override { SetOutputFileFaults({}); }
    TempFolder folder;
};

TEST_F(WriterFaults, ANamedTemporaryDoesTheWorkWhereUnnamedFilesAreRefused) {
    WriteBytes(folder / "out.txt", "old");
    // Refusing unnamed files sends the writer down its named-temporary path. nullopt means
    // success; anything else is the failure reason.
    SetOutputFileFaults({.refuseUnnamedFiles = true, .diskFullFor = {}});
    EXPECT_EQ(WriteBytesAtomically(folder / "out.txt", "new contents"), std::nullopt);
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "new contents");
    // Only out.txt is left, so the temporary was renamed into place and nothing else is left
    // behind.
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"out.txt"}) << "the named temporary is gone";

    // A full disk on that path leaves the old file and no temporary.
    SetOutputFileFaults({.refuseUnnamedFiles = true, .diskFullFor = "out.txt"});
    // diskFullFor names the target file. The write fails with a reason, and the old content stays.
    EXPECT_NE(WriteBytesAtomically(folder / "out.txt", "newer"), std::nullopt);
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "new contents");
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"out.txt"});
}

TEST_F(WriterFaults, AFolderSyncThatFailsIsReportedAsAFailedWrite) {
    // The data reaches the file but the folder sync fails; the writer must still return a reason.
    SetOutputFileFaults({.failFolderSync = true, .diskFullFor = {}});
    const auto reason = WriteBytesAtomically(folder / "out.txt", "contents");
    ASSERT_NE(reason, std::nullopt) << "a file that may vanish on a power cut is no success";
    EXPECT_NE(reason->find("could not be synced"), std::string::npos) << *reason;
}

// The survey writer that import and the window's Save share.
class SurveyPairOnAFullDisk : public WriterFaults {
protected:
    // strataFile and strataLoadedOrEdited make WriteSurveyFile write KB.CLM beside KB.GWA. The
    // stratum named after the survey makes the strata bytes differ between "OLD" and "CHANGED".
    Survey NewSurvey(const std::string& name) {
        Survey survey;
        survey.bvno = name;
        survey.strataFile = "KB.CLM";
        survey.strataLoadedOrEdited = true;
        survey.strata[0] = {2.5f, name + " clay"};
        return survey;
    }
    Settings settings;
};

TEST_F(SurveyPairOnAFullDisk, NeitherFileIsWrittenWhenEitherCannotBe) {
    // Each file of the pair fails in turn, in a fresh folder each time, so files left from the
    // other round cannot hide a leftover.
    for (const char* full : {"KB.GWA", "KB.CLM"}) {
        SCOPED_TRACE(full);
        TempFolder fresh;
        SetOutputFileFaults({.diskFullFor = full});
        Survey survey = NewSurvey("NEW");
        EXPECT_NE(WriteSurveyFile(fresh / "KB.GWA", survey, settings), std::nullopt);
        EXPECT_TRUE(NamesIn(fresh.path()).empty()) << "no survey without its strata file, nor the reverse";
    }
    // An existing pair stays as it was.
    SetOutputFileFaults({});
    Survey old = NewSurvey("OLD");
    ASSERT_EQ(WriteSurveyFile(folder / "KB.GWA", old, settings), std::nullopt);
    // The bytes of the good pair, to compare against after each failing write.
    const std::string survey = ReadBytes(folder / "KB.GWA"), strata = ReadBytes(folder / "KB.CLM");
    for (const char* full : {"KB.GWA", "KB.CLM"}) {
        SetOutputFileFaults({.diskFullFor = full});
        Survey changed = NewSurvey("CHANGED");
        const auto reason = WriteSurveyFile(folder / "KB.GWA", changed, settings);
        ASSERT_NE(reason, std::nullopt);
        // The reason names whichever file hit the full disk.
        EXPECT_NE(reason->find(full), std::string::npos) << "the reason names the file: " << *reason;
        EXPECT_EQ(ReadBytes(folder / "KB.GWA"), survey);
        EXPECT_EQ(ReadBytes(folder / "KB.CLM"), strata);
        EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"KB.CLM", "KB.GWA"}));
    }
    SetOutputFileFaults({});
    Survey changed = NewSurvey("CHANGED");
    ASSERT_EQ(WriteSurveyFile(folder / "KB.GWA", changed, settings), std::nullopt);
    // With the faults gone, the strata file changes. So the unchanged bytes above were due to the
    // fault, not to the strata being skipped.
    EXPECT_NE(ReadBytes(folder / "KB.CLM"), strata);
}

#ifndef _WIN32
TEST(OwnFiles, ANamePlantedInTheirPlaceIsReplacedNeverFollowed) {
    TempFolder folder;
    WriteBytes(folder / "victim.GWA", "the user's survey");
    const auto victim = folder / "victim.GWA";
    // The planted names are a symlink and a hard link to the user's file, a FIFO, and a symlink to
    // /dev/null. Each must end up a regular file holding "copy".
    std::filesystem::create_symlink(victim, folder / "link.GWA");
    std::filesystem::create_hard_link(victim, folder / "hard.GWA");
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", folder / "device.txt");
    for (const char* name : {"link.GWA", "hard.GWA", "fifo.txt", "device.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteOwnFileAtomically(folder / name, "copy"), std::nullopt);
        // symlink_status does not follow links, so this checks the name itself and not its target.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name)));
        EXPECT_EQ(ReadBytes(folder / name), "copy");
    }
    // The user's file keeps its text, so neither the symlink nor the hard link was written
    // through.
    EXPECT_EQ(ReadBytes(victim), "the user's survey");
    // An output the user named keeps following its link, as before.
    std::filesystem::create_symlink(victim, folder / "output.GWA");
    // WriteBytesAtomically writes through the link, so the target now holds "output".
    EXPECT_EQ(WriteBytesAtomically(folder / "output.GWA", "output"), std::nullopt);
    EXPECT_EQ(ReadBytes(victim), "output");
}

TEST(FileLocks, HeldUntilReleasedAlsoAgainstTheSameProcessAndNeverOnAFifoOrLink) {
    TempFolder folder;
    FileLock first, second;
    // kCreateNew on a name that does not yet exist takes the lock.
    EXPECT_EQ(first.TryTake(folder / "a.lock", FileLock::Open::kCreateNew), FileLock::Outcome::kTaken);
    EXPECT_EQ(second.TryTake(folder / "a.lock", FileLock::Open::kExistingOrNew), FileLock::Outcome::kHeldElsewhere)
        << "the same process number holds no lock it did not take";
    // kCreateNew fails outright on an existing name, rather than reporting it as held.
    EXPECT_EQ(second.TryTake(folder / "a.lock", FileLock::Open::kCreateNew), FileLock::Outcome::kFailed)
        << "a name of one's own is never one that stands";
    first.Release();
    // After Release, the same name can be taken by the other lock.
    EXPECT_EQ(second.TryTake(folder / "a.lock", FileLock::Open::kExistingOrNew), FileLock::Outcome::kTaken);

    ASSERT_EQ(::mkfifo((folder / "fifo.lock").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "a.lock", folder / "link.lock");
    for (const char* name : {"fifo.lock", "link.lock"}) {
        FileLock lock;
        // Neither a FIFO nor a symlink can serve as a lock file: both give kFailed, not kTaken.
        EXPECT_EQ(lock.TryTake(folder / name, FileLock::Open::kExistingOrNew), FileLock::Outcome::kFailed) << name;
    }
}
#endif

}  // namespace
}  // namespace qz
