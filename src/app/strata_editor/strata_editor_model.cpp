/*
 * Holds the strata editor's rules over the survey's strata list. It maps the ten lines of the
 * current page to slots, turns typed depths and names into entries, shifts entries on insert and
 * delete, and keeps the item list with the most recent name first. Open reads into a copy and
 * commits only on success. A save runs BeginSave, an optional choice of name, then SaveAs or
 * WriteToReference; CancelSave or a failed write restores the reference BeginSave recorded.
 */
#include "app/strata_editor/strata_editor_model.h"

#include "app/strata_editor/strata_save_name.h"
#include "common/number_format.h"
#include "common/typed_number.h"
#include "document/file_reference.h"
#include "document/item_list.h"
#include "document/strata_file.h"
#include "platform/path_text.h"

#include <algorithm>
#include <variant>

namespace qz {

// Moves a used name to the front, removes its earlier copy and trims the list to kItemListSize.
// Example: [B, A, C] with A gives [A, B, C]. An empty name, or one already first, returns false
// and leaves the list alone.
bool MoveNameToFront(std::vector<std::string>& items, const std::string& name) {
    if (name.empty() || (!items.empty() && items.front() == name)) return false;
    auto earlier = std::find(items.begin(), items.end(), name);
    if (earlier != items.end()) items.erase(earlier);
    items.insert(items.begin(), name);
    if (static_cast<int>(items.size()) > kItemListSize) items.resize(kItemListSize);
    return true;
}

StrataEditorModel::StrataEditorModel(Survey& survey, std::vector<std::string> itemList)
    : survey_(survey), items_(std::move(itemList)), shownFileName_(survey.strataFile) {
    // Only non-empty names are offered, and no more than the list holds.
    std::erase(items_, std::string());
    if (static_cast<int>(items_.size()) > kItemListSize) items_.resize(kItemListSize);
}

void StrataEditorModel::SetPage(int page) { page_ = std::clamp(page, 0, kPages - 1); }

void StrataEditorModel::SetCurrentLine(int line) { currentLine_ = std::clamp(line, 0, kLines - 1); }

std::string StrataEditorModel::LineLabel(int page, int line) {
    const std::string number = std::to_string(page * kLines + line + 1);
    // The access key is the last digit: 1 to 9, then 0 for the tenth line.
    return "(" + number.substr(0, number.size() - 1) + "&" + number.back() + ")";
}

// A depth of 0 shows as an empty box; any other depth is formatted with "0.00".
std::string StrataEditorModel::DepthShown(int line) const {
    const float depth = EntryOf(line).depth;
    return depth == 0 ? std::string() : FormatSingle(depth, "0.00");
}

std::string StrataEditorModel::NameShown(int line) const { return EntryOf(line).name; }

std::string StrataEditorModel::NameShownAtOpening(int line) const {
    return EntryOf(line).depth == 0 ? std::string() : EntryOf(line).name;
}

namespace {

// An empty depth frees its pair (depth 0).
std::optional<double> StrataDepthOf(std::string_view text) {
    // Text that is empty after AsciiTypedText means depth 0. Otherwise the result is the parsed
    // number, or nothing when the text does not parse.
    if (AsciiTypedText(text).empty()) return 0.0;
    return ParseTypedNumber(text);
}

}  // namespace

bool StrataEditorModel::RefusesDepth(std::string_view text) { return !StrataDepthOf(text); }

// Refused text leaves the entry alone, and an unchanged depth is not an edit. The depth is stored
// as a float.
void StrataEditorModel::TypeDepth(int line, std::string_view text) {
    if (RefusesDepth(text)) return;
    const float depth = static_cast<float>(*StrataDepthOf(text));
    if (EntryOf(line).depth == depth) return;
    EntryOf(line).depth = depth;
    Edited();
}

void StrataEditorModel::TypeName(int line, std::string_view text) {
    if (EntryOf(line).name == text) return;
    EntryOf(line).name = std::string(text);
    Edited();
}

void StrataEditorModel::TypeFileName(std::string_view text) { survey_.strataFile = shownFileName_ = std::string(text); }

std::string StrataEditorModel::DepthOnLeaving(std::string_view typed) {
    return FormatNumber(StrataDepthOf(typed).value_or(0), "0.00");
}

// Copies each slot one place down, from the current line's slot through the spare slot at index
// kStrataSlots. The current entry then appears twice, and the last real entry is held in the spare
// slot.
void StrataEditorModel::Insert() {
    StrataList& strata = survey_.strata;
    const StrataList before = strata;
    for (int i = kStrataSlots; i > IndexOf(currentLine_); --i) strata[i] = strata[i - 1];
    slotFilledByInsert_ = true;
    EditedIfChanged(before);
}

// Pulls each slot one place up from the current line's slot, then empties the spare. After an
// insert, the last real slot gets back the entry the insert pushed out. Otherwise that slot is
// emptied too.
void StrataEditorModel::Delete() {
    StrataList& strata = survey_.strata;
    const StrataList before = strata;
    for (int i = IndexOf(currentLine_); i < kStrataSlots; ++i) strata[i] = strata[i + 1];
    if (!slotFilledByInsert_) strata[kStrataSlots - 1] = Stratum{};
    strata[kStrataSlots] = Stratum{};
    slotFilledByInsert_ = false;
    EditedIfChanged(before);
}

void StrataEditorModel::Clear() {
    const StrataList before = survey_.strata;
    survey_.strata.fill(Stratum{});
    survey_.strataFile.clear();
    slotFilledByInsert_ = false;
    EditedIfChanged(before);
}

// Only slots below kStrataSlots are compared, so a change to the spare slot alone is not an edit.
void StrataEditorModel::EditedIfChanged(const StrataList& before) {
    for (int i = 0; i < kStrataSlots; ++i)
        if (!(survey_.strata[i] == before[i])) return Edited();
}

// Loads into a copy, so an unreadable, missing or unrecognised file leaves the survey as it was.
// On success it replaces the list, collects the cut-text warnings tagged with the path, sets the
// reference and the shown name, and returns to page 0.
std::optional<StrataFileProblem> StrataEditorModel::Open(const std::string& chosen) {
    const std::filesystem::path path = ResolveReference(chosen, survey_.surveyPath);
    StrataList loaded = survey_.strata;
    std::vector<std::string> cutTexts;
    const auto result = ReadStrataFile(path, loaded, &cutTexts);
    if (const auto* error = std::get_if<ReadError>(&result)) return StrataFileProblem{error->file, error->reason};
    switch (std::get<StrataLoad>(result)) {
    case StrataLoad::NoFile: return StrataFileProblem{Utf8FromPath(path), "the file does not exist"};
    case StrataLoad::NotRecognised:
        return StrataFileProblem{Utf8FromPath(path),
                                 "it is neither a strata file (.CLM) nor a borehole-log file whose first line is "
                                 "\"TPJ Ge201\", \"GTJ Ge201\" or \"GTJ Ge201 2002\""};
    case StrataLoad::Loaded: break;
    }
    survey_.strata = loaded;
    openedCutTexts_.clear();
    for (const std::string& warning : cutTexts) openedCutTexts_.push_back({Utf8FromPath(path), warning});
    survey_.strataFile = shownFileName_ = chosen;
    survey_.strataLoadedOrEdited = true;
    slotFilledByInsert_ = false;
    page_ = 0;
    return std::nullopt;
}

// An empty reference names no file, and a filesystem error counts as no file.
bool StrataEditorModel::ReferenceNamesAFile() const {
    if (survey_.strataFile.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(ResolveReference(survey_.strataFile, survey_.surveyPath), ec);
}

bool StrataEditorModel::BeginSave(bool overwrite) {
    referenceBeforeSave_ = survey_.strataFile;
    if (!ReferenceNamesAFile()) return true;
    if (StrataExtensionKey(survey_.strataFile) != "CLM") {
        // A borehole-log file is never written over: its .CLM name is offered.
        survey_.strataFile = WithStrataExtension(survey_.strataFile);
        return true;
    }
    return !overwrite;
}

// Uses the shown name when the reference is empty. A relative name is resolved only when there is
// a survey path to resolve it against.
std::string StrataEditorModel::ProposedSaveName() const {
    const std::string& name = survey_.strataFile.empty() ? shownFileName_ : survey_.strataFile;
    // Without a survey file a relative name has no folder yet; the dialog gives it one.
    if (name.empty() || survey_.surveyPath.empty()) return name;
    return Utf8FromPath(ResolveReference(name, survey_.surveyPath));
}

std::optional<StrataFileProblem> StrataEditorModel::WriteToReference() { return WriteTo(survey_.strataFile); }

std::optional<StrataFileProblem> StrataEditorModel::SaveAs(const std::string& chosen) {
    return WriteTo(StrataSaveName(chosen));
}

std::filesystem::path StrataEditorModel::SavePath(const std::optional<std::string>& chosen) const {
    return ResolveReference(chosen ? StrataSaveName(*chosen) : survey_.strataFile, survey_.surveyPath);
}

void StrataEditorModel::CancelSave() { survey_.strataFile = referenceBeforeSave_; }

// A failed write restores the reference BeginSave recorded. A successful one makes the written
// name both the reference and the shown name.
std::optional<StrataFileProblem> StrataEditorModel::WriteTo(const std::string& reference) {
    const std::filesystem::path path = ResolveReference(reference, survey_.surveyPath);
    if (auto reason = WriteStrataFile(path, survey_.strata)) {
        survey_.strataFile = referenceBeforeSave_;
        return StrataFileProblem{Utf8FromPath(path), *reason};
    }
    survey_.strataFile = shownFileName_ = reference;
    return std::nullopt;
}

}  // namespace qz
