/*
 * Loads a survey's strata list from a .CLM file, or from a TPJ or GTJ borehole-log file recognised
 * by its first line. The file extension alone decides the .CLM path. Loading works on a copy that
 * is assigned only when the load succeeded and every depth passed DepthProblem, so a failed load
 * leaves the caller's list as it was. Names are bounded to the text-field limit. Writing goes only
 * to .CLM names, and an existing file there must first look like strata text.
 */
#include "document/strata_file.h"

#include "common/depth_limit.h"
#include "common/number_format.h"
#include "common/text_field_bound.h"
#include "common/text_record.h"
#include "document/text_line_breaks.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace qz {
namespace {

std::string UpperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The first three characters after the last "." of the file name, in upper case.
std::string ExtensionKey(const std::filesystem::path& file) {
    // For example, "site.clm" gives "CLM" and "site.clmx" also gives "CLM", because only three
    // characters are taken. A name without a dot gives an empty key.
    std::string name = Utf8FromPath(file.filename());
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    return UpperAscii(name.substr(dot + 1, 3));
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Items of a stratum line: cut at every single blank, so two blanks in a row
// give an empty item.
std::vector<std::string> Items(const std::string& line) {
    // For example, "1.5 Clay" gives {"1.5", "Clay"}, "1.5  Clay" gives {"1.5", "", "Clay"}, and an
    // empty line gives {""}.
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        size_t blank = line.find(' ', start);
        items.push_back(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return items;
}

// A missing depth or name item leaves that field at its Stratum default.
Stratum StratumFromItems(const std::vector<std::string>& items, size_t depthItem) {
    Stratum s;
    if (depthItem < items.size()) s.depth = static_cast<float>(LeadingNumberOrInfinity(items[depthItem]));
    if (depthItem + 1 < items.size()) s.name = items[depthItem + 1];
    return s;
}

// Only the start is checked: leading blanks, an optional sign, an optional point, then a digit. So
// "-.5" and "3m" pass, while "." and "abc" fail.
bool IsNumberText(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i < s.size() && s[i] == '.') ++i;
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

// Reads up to kStrataSlots depth/name pairs into a fresh list, so entries past the end of the file
// stay default. An empty depth text is allowed.
std::variant<StrataLoad, ReadError> ReadClm(const std::filesystem::path& file, const std::string& text,
                                            StrataList& strata) {
    TextRecordReader reader(text);
    StrataList list{};
    for (int i = 0; i < kStrataSlots && !reader.atEnd(); ++i) {
        std::string depth = reader.text();
        if (!depth.empty() && !IsNumberText(depth))
            return ReadError{Utf8FromPath(file), "the depth of entry " + std::to_string(i + 1) + " is not a number: " + depth};
        if (reader.atEnd()) return ReadError{Utf8FromPath(file), "the file ends before the name of entry " + std::to_string(i + 1)};
        std::string name = reader.text();
        // A quote opened but never closed rejects the whole file.
        if (reader.truncated()) return ReadError{Utf8FromPath(file), "a quoted name is not closed"};
        list[i].depth = static_cast<float>(LeadingNumberOrInfinity(depth));
        // Line breaks in names are stored in the file's own form; this reverses ToFileLineBreaks
        // in StrataFileText.
        list[i].name = FromFileLineBreaks(name);
    }
    strata = list;
    return StrataLoad::Loaded;
}

// TPJ: line 22 is the first stratum; after it every stratum line follows a
// line beginning with "-1", and a second "-1" line in a row ends the list.
StrataLoad ReadTpj(const std::vector<std::string>& lines, StrataList& strata) {
    // For example, lines[21] is a stratum, lines[22] is "-1", lines[23] is a stratum, and
    // lines[24] and lines[25] are both "-1". The loop reads the first stratum, skips to index 22,
    // steps past it and reads lines[23]. It then steps past lines[24], finds "-1" at lines[25] and
    // stops, giving 2 strata. Lines other than "-1" between strata are passed over by the inner
    // loop.
    StrataList list{};
    size_t next = 21;
    int count = 0;
    if (next < lines.size()) {
        list[count++] = StratumFromItems(Items(lines[next++]), 0);
        while (count < kStrataSlots) {
            while (next < lines.size() && !StartsWith(lines[next], "-1")) ++next;
            ++next;   // past the "-1" line
            if (next >= lines.size() || StartsWith(lines[next], "-1")) break;
            list[count++] = StratumFromItems(Items(lines[next++]), 0);
        }
    }
    strata = list;
    return StrataLoad::Loaded;
}

StrataLoad ReadGtj(const std::vector<std::string>& lines, StrataList& strata) {
    StrataList list{};
    int count = 0;
    for (size_t i = 1; i < lines.size() && count < kStrataSlots; ++i)
        if (StartsWith(lines[i], "2000")) list[count++] = StratumFromItems(Items(lines[i]), 1);
    strata = list;
    return StrataLoad::Loaded;
}

// Whether the text is made of records of a number and a quoted name only, as a
// strata file is (the name may hold line breaks).
bool LooksLikeStrataText(const std::string& text) {
    // Text that is empty, or only blanks and line breaks, passes, so such a file may be
    // overwritten.
    size_t i = 0, n = text.size();
    auto skipBlanks = [&] { while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i; };
    auto digits = [&] { size_t start = i; while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i; return i > start; };
    while (true) {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n' || text[i] == '\x1a')) ++i;
        if (i >= n) return true;
        if (text[i] == '+' || text[i] == '-') ++i;
        bool whole = digits();
        bool fraction = false;
        if (i < n && text[i] == '.') {
            ++i;
            fraction = digits();
        }
        // A sign or a point with no digits, such as "-" or ".", is not a number.
        if (!whole && !fraction) return false;
        if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
            ++i;
            if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
            if (!digits()) return false;
        }
        skipBlanks();
        // A borehole-log line such as "2000 3.5 Sand" fails here, because no comma follows the
        // number.
        if (i >= n || text[i] != ',') return false;
        ++i;
        skipBlanks();
        if (i >= n || text[i] != '"') return false;
        // The name ends at the next quote, so it may span lines but cannot contain a quote.
        size_t close = text.find('"', i + 1);
        if (close == std::string::npos) return false;
        i = close + 1;
        skipBlanks();
        // After the name, only blanks may come before the line end or the end of the text.
        if (i < n && text[i] != '\r' && text[i] != '\n') return false;
    }
}

// Strata files are a few hundred bytes; anything much larger is something else.
constexpr std::uintmax_t kLargestStrataFile = 64 * 1024;

}  // namespace

bool HasStrataExtension(const std::filesystem::path& file) { return ExtensionKey(file) == "CLM"; }

namespace {

std::variant<StrataLoad, ReadError> ReadStrataText(const std::filesystem::path& file, const std::string& text,
                                                   StrataList& strata) {
    // A .CLM name is never probed for the borehole-log layouts, whatever its content.
    if (HasStrataExtension(file)) return ReadClm(file, text, strata);

    std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return StrataLoad::NotRecognised;
    if (lines[0] == "TPJ Ge201") {
        // A TPJ header with fewer than 22 lines is an error, not NotRecognised.
        if (lines.size() < 22)
            return ReadError{Utf8FromPath(file), "the borehole-log file ends before its first stratum line (line 22)"};
        return ReadTpj(lines, strata);
    }
    if (lines[0] == "GTJ Ge201" || lines[0] == "GTJ Ge201 2002") return ReadGtj(lines, strata);
    return StrataLoad::NotRecognised;
}

}  // namespace

std::variant<StrataLoad, ReadError> ReadStrataFile(const std::filesystem::path& file, StrataList& strata,
                                                   std::vector<std::string>* cutTexts) {
    std::error_code ec;
    // The error-code form returns false when the check itself fails, so that case also reads as
    // NoFile.
    if (!std::filesystem::exists(file, ec)) return StrataLoad::NoFile;
    auto content = ReadTextFile(file);
    if (auto* error = std::get_if<ReadError>(&content)) return *error;
    // Working on a copy keeps the caller's list unchanged on any error below.
    StrataList list = strata;
    auto result = ReadStrataText(file, std::get<std::string>(content), list);
    if (std::holds_alternative<StrataLoad>(result) && std::get<StrataLoad>(result) == StrataLoad::Loaded) {
        for (int i = 0; i < kStrataSlots; ++i) {
            // All 20 depths are checked, including unfilled entries, and the first problem rejects
            // the whole file.
            if (auto problem = DepthProblem(list[i].depth, "the depth of entry " + std::to_string(i + 1)))
                return ReadError{Utf8FromPath(file), *problem};
        }
        bool cut = false;
        // The call comes before the || so that every name is bounded, not just those up to the
        // first cut.
        for (Stratum& stratum : list) cut = BoundTextField(stratum.name) || cut;
        // One warning is added however many names were cut.
        if (cut && cutTexts) cutTexts->push_back(CutFieldWarning("a stratum name"));
        strata = list;
    }
    return result;
}

std::optional<std::string> StrataWriteRefusal(const std::filesystem::path& file) {
    // A name that is not .CLM is refused even when nothing exists there yet.
    if (!HasStrataExtension(file))
        return "the strata file " + Utf8FromPath(file) + " is not a .CLM file; the strata list is written only to .CLM files";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    // For example, a folder with that name.
    if (!std::filesystem::is_regular_file(file, ec)) return Utf8FromPath(file) + " is not a regular file";
    std::string notStrata = Utf8FromPath(file) + " is not a strata file; it is left as it is";
    // With an error code, file_size returns the largest uintmax_t on failure, so a size that
    // cannot be read is refused too.
    if (std::filesystem::file_size(file, ec) > kLargestStrataFile) return notStrata;
    auto content = ReadTextFile(file);
    if (auto* error = std::get_if<ReadError>(&content)) return error->file + ": " + error->reason;
    if (!LooksLikeStrataText(std::get<std::string>(content))) return notStrata;
    return std::nullopt;
}

std::string StrataFileText(const StrataList& strata) {
    TextRecordWriter w;
    // All 20 entries are written, empty ones included, with each depth written as single
    // precision.
    for (int i = 0; i < kStrataSlots; ++i) w.single(strata[i].depth).text(ToFileLineBreaks(strata[i].name)).endLine();
    return w.str();
}

std::optional<std::string> WriteStrataFile(const std::filesystem::path& file, const StrataList& strata) {
    if (auto refusal = StrataWriteRefusal(file)) return refusal;
    if (auto error = WriteTextFileAtomically(file, StrataFileText(strata))) return Utf8FromPath(file) + ": " + *error;
    return std::nullopt;
}

}  // namespace qz
