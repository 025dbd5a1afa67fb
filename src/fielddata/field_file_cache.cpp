/*
 * Answers the four field-file readers from per-kind maps keyed by the path's UTF-8 text. Each
 * entry holds a stamp of file and settings, the shared read data and what the read added to a
 * level store or survey. Lookup, under the one mutex, decides between reading and reusing, then
 * replays the kept additions on the caller's store and survey, so callers see the same effects
 * either way. The public readers copy the kept data, except JFT, which hands out the shared
 * pointer.
 */
#include "fielddata/field_file_cache.h"

#include "fielddata/jft_file.h"
#include "fielddata/pump_test.h"
#include "fielddata/steady_test.h"
#include "platform/path_text.h"
#include "settings/settings.h"


namespace qz {

namespace {

// No stamp for a missing path or anything not a regular file, so such a path is read every time
// and never kept.
std::optional<FieldFileCache::Stamp> StampOf(const std::filesystem::path& path, std::int64_t settings) {
    std::optional<FileStamp> file = qz::StampOf(path);
    if (!file || !file->regular) return std::nullopt;
    return FieldFileCache::Stamp{*file, settings};
}

// The kept data as a copy of its own, for callers that work on it.
template <class Data>
std::variant<Data, ReadError> Copied(std::variant<std::shared_ptr<const Data>, ReadError> found) {
    // Errors pass through; the data is copied out of the shared const entry.
    if (auto* error = std::get_if<ReadError>(&found)) return std::move(*error);
    return *std::get<std::shared_ptr<const Data>>(found);
}

// Every reading a read added to a fresh store, in order.
template <class Append>
void CollectAppends(const LevelStore& store, Append&& append) {
    // Readings are numbered from 1 within each source and walked source by source.
    for (int source = 0; source < kLevelSources; ++source)
        for (int n = 1; n <= store.Count(source); ++n) append(source, store.Reading(source, n));
}

}  // namespace

// The lock is held across the read itself, so reads through one cache run one at a time.
template <class Data, class Read>
std::variant<std::shared_ptr<const Data>, ReadError> FieldFileCache::Lookup(Files<Data>& files,
                                                                            const std::filesystem::path& path,
                                                                            std::int64_t settings, LevelStore* levels,
                                                                            Survey* survey, Read read) {
    std::lock_guard lock(mutex_);
    const std::optional<Stamp> stamp = StampOf(path, settings);
    const std::string key = Utf8FromPath(path);
    auto found = files.find(key);
    // Read when there is no stamp, no entry, or an entry stamped with another file version or
    // other settings.
    if (!stamp || found == files.end() || !(found->second.stamp == *stamp)) {
        // Read into a store of its own, so that what the read adds can be
        // given again on every later use.
        LevelStore added;
        std::optional<LoggingBorehole> borehole;
        // Counts every read from disk, failed ones included.
        ++filesRead_;
        std::variant<Data, ReadError> result = read(added, borehole);
        // A stale entry is dropped whether or not the new result can be kept.
        if (found != files.end()) files.erase(found);
        found = files.end();
        // The stamp was taken before the read: a file that changes meanwhile
        // is read again next time.
        if (stamp && Settled(stamp->file) && std::holds_alternative<Data>(result)) {
            // At 2000 kept files all four maps are emptied at once; the folder listings stay.
            if (Size() >= kMaxFiles) {
                pumpTests_.clear();
                steadyTests_.clear();
                jftTests_.clear();
                loggingFiles_.clear();
            }
            Entry<Data> entry{*stamp, std::make_shared<const Data>(std::get<Data>(std::move(result))), {}, borehole};
            CollectAppends(added, [&](int source, const LevelReading& r) { entry.appends.push_back({source, r}); });
            // The new entry then falls through to the replay below, so its additions reach the
            // caller once, as for a cached one.
            found = files.emplace(key, std::move(entry)).first;
        } else {
            // Not kept (no stamp, modified within the last seconds, or a read error): the read's
            // additions go straight to the caller, even for a failed read.
            if (levels)
                CollectAppends(added, [&](int source, const LevelReading& r) {
                    levels->Append(source, r.upperDepth, r.lowerDepth, r.direction, r.level);
                });
            if (survey && borehole) ApplyLoggingBorehole(*borehole, *survey);
            if (auto* error = std::get_if<ReadError>(&result)) return std::move(*error);
            return std::make_shared<const Data>(std::get<Data>(std::move(result)));
        }
    }
    // A kept entry answers each later call with an equal stamp, replaying its level readings in
    // read order and its logging borehole.
    const Entry<Data>& entry = found->second;
    if (levels)
        for (const LevelAppend& a : entry.appends)
            levels->Append(a.source, a.reading.upperDepth, a.reading.lowerDepth, a.reading.direction, a.reading.level);
    if (survey && entry.borehole) ApplyLoggingBorehole(*entry.borehole, *survey);
    return entry.data;
}

std::variant<CurrentTest, ReadError> FieldFileCache::ReadPumpTest(const std::filesystem::path& path,
                                                                  const Settings& settings, LevelStore& levels) {
    // Untagged files take their calculation method from the settings.
    return Copied(Lookup(pumpTests_, path, settings.KeisanShiki, &levels, nullptr,
                         [&](LevelStore& added, std::optional<LoggingBorehole>&) {
                             return qz::ReadPumpTest(path, settings, added);
                         }));
}

std::variant<CurrentTest, ReadError> FieldFileCache::ReadSteadyTest(const std::filesystem::path& path,
                                                                    const Settings& settings) {
    // The coefficient and the discharge are read in the units of the settings.
    const std::int64_t units = static_cast<std::int64_t>(settings.kUnit) * 65536 + settings.QUnit;
    // The stamp's settings number packs both units: kUnit 2 with QUnit 1 gives 2·65536 + 1 =
    // 131073.
    return Copied(Lookup(steadyTests_, path, units, nullptr, nullptr,
                         [&](LevelStore&, std::optional<LoggingBorehole>&) { return qz::ReadSteadyTest(path, settings); }));
}

std::variant<std::shared_ptr<const JftTest>, ReadError> FieldFileCache::ReadJftTest(const std::filesystem::path& path,
                                                                                    LevelStore& levels) {
    // JFT and logging stamps carry settings 0, as neither read is given settings.
    return Lookup(jftTests_, path, 0, &levels, nullptr,
                  [&](LevelStore& added, std::optional<LoggingBorehole>&) { return qz::ReadJftTest(path, added); });
}

std::variant<LoggingData, ReadError> FieldFileCache::ReadLoggingFile(const std::filesystem::path& path, Survey& survey) {
    return Copied(Lookup(loggingFiles_, path, 0, nullptr, &survey,
                         [&](LevelStore&, std::optional<LoggingBorehole>& borehole) {
                             return qz::ReadLoggingFile(path, borehole);
                         }));
}

void FieldFileCache::Clear() {
    // Also empties the folder listings, which the size limit in Lookup leaves alone.
    std::lock_guard lock(mutex_);
    pumpTests_.clear();
    steadyTests_.clear();
    jftTests_.clear();
    loggingFiles_.clear();
    listings_.Clear();
}

long FieldFileCache::FilesRead() const {
    std::lock_guard lock(mutex_);
    return filesRead_;
}

size_t FieldFileCache::Size() const {
    // Takes no lock: it is called from Lookup, which already holds the mutex.
    return pumpTests_.size() + steadyTests_.size() + jftTests_.size() + loggingFiles_.size();
}

FieldFileCache& SharedFieldFileCache() {
    // Built on first use; initialising a function-local static is thread-safe.
    static FieldFileCache cache;
    return cache;
}

}  // namespace qz
