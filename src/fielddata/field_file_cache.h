#pragma once
// Field files (pumping, steady-state, JFT and logging) read once and kept
// while they stay as they were: a preview redraw, the results listing and the
// DXF drawing read again only the files that changed since. A file counts as
// unchanged while its stamp (size, modification and change times, inode) is;
// anything else reads it afresh, exactly as the reader functions do. A file
// modified within the last seconds is not kept (see Settled). What a
// read would add to a level store or a survey is kept with the data and
// applied again on every use, so a run from the cache and a run from the
// files come out the same; the texts a read cut travel with the data (its
// `warnings`), so every use can name them again.
#include "common/text_file.h"
#include "fielddata/current_test.h"
#include "fielddata/file_stamp.h"
#include "fielddata/jft_test.h"
#include "fielddata/level_store.h"
#include "fielddata/logging_data.h"
#include "fielddata/logging_file.h"
#include "fielddata/test_file_set.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qz {

struct Settings;
struct Survey;

class FieldFileCache {
public:
    // The reader functions of the same names, through the cache. A file
    // that cannot be read is never kept: its error is read again next time.
    std::variant<CurrentTest, ReadError> ReadPumpTest(const std::filesystem::path& path, const Settings& settings,
                                                      LevelStore& levels);
    std::variant<CurrentTest, ReadError> ReadSteadyTest(const std::filesystem::path& path, const Settings& settings);
    // A JFT file holds up to 2000 points: it is shared, not copied, on every use.
    std::variant<std::shared_ptr<const JftTest>, ReadError> ReadJftTest(const std::filesystem::path& path,
                                                                        LevelStore& levels);
    std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path, Survey& survey);

    // Forgets every kept file and folder listing.
    void Clear();
    // Files read from disk so far (not answered from the cache).
    long FilesRead() const;

    // The listings the test-file finders of the same runs keep.
    FolderListings& Listings() { return listings_; }

    // One version of a file, read with the settings its reading depends on.
    struct Stamp {
        FileStamp file;
        std::int64_t settings = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    // Beyond this many files the cache starts again empty, so that a long
    // session over many surveys does not keep every file it ever read.
    static constexpr size_t kMaxFiles = 2000;

private:
    struct LevelAppend {
        int source;
        LevelReading reading;
    };
    template <class Data>
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const Data> data;
        std::vector<LevelAppend> appends;
        std::optional<LoggingBorehole> borehole;
    };
    template <class Data>
    using Files = std::unordered_map<std::string, Entry<Data>>;

    template <class Data, class Read>
    std::variant<std::shared_ptr<const Data>, ReadError> Lookup(Files<Data>& files, const std::filesystem::path& path,
                                                                std::int64_t settings, LevelStore* levels,
                                                                Survey* survey, Read read);
    size_t Size() const;

    mutable std::mutex mutex_;
    Files<CurrentTest> pumpTests_, steadyTests_;
    Files<JftTest> jftTests_;
    Files<LoggingData> loggingFiles_;
    long filesRead_ = 0;
    FolderListings listings_;
};

// The cache the program's chart runs, listings and drawings share for the
// life of the process.
FieldFileCache& SharedFieldFileCache();

}  // namespace qz
