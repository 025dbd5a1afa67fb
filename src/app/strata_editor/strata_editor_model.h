#pragma once
// The rules of the strata editor FrmClm without its widgets. There is no
// working copy: every edit goes straight into the survey's strata list and
// strata file reference, ten entries (one page) at a time. The model also
// keeps the item list, the stratum names offered, most recently used first.
#include "common/file_warning.h"
#include "document/survey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// A strata file that could not be read or written, and why.
struct StrataFileProblem {
    std::string file;
    std::string reason;
};

// Puts a name just used at the front of the item list: the former names
// follow in their order with the earlier occurrence of the name left out, at
// most kItemListSize in all. An empty name, or the name already first, leaves
// the list as it is. Returns whether the list changed.
bool MoveNameToFront(std::vector<std::string>& items, const std::string& name);

class StrataEditorModel {
public:
    static constexpr int kLines = 10;
    static constexpr int kPages = 2;

    StrataEditorModel(Survey& survey, std::vector<std::string> itemList);

    // Page 0 shows entries 1 to 10 (indices 0 to 9), page 1 entries 11 to 20.
    int page() const { return page_; }
    void SetPage(int page);
    // The line whose depth or name box last had the focus.
    int currentLine() const { return currentLine_; }
    void SetCurrentLine(int line);
    int IndexOf(int line) const { return page_ * kLines + line; }
    // "(&1)" to "(1&0)" on page 0, "(1&1)" to "(2&0)" on page 1.
    static std::string LineLabel(int page, int line);

    // What a line shows: the depth with "0.00", empty for a free entry. The
    // page display shows the name even of a free entry; the opening display
    // (and the one after Open) leaves both boxes of a free entry empty.
    std::string DepthShown(int line) const;
    std::string NameShown(int line) const;
    std::string NameShownAtOpening(int line) const;

    // A depth that is no number would be taken as 0, which ends the list
    // there and cuts the column: it is refused where typed, and not stored
    // while it stands in the box. An empty box frees the entry.
    static bool RefusesDepth(std::string_view text);
    // The boxes' change rules.
    void TypeDepth(int line, std::string_view text);
    void TypeName(int line, std::string_view text);
    void TypeFileName(std::string_view text);
    // What the file box shows: the reference, except after "クリア", which
    // empties the reference and leaves the box as it was.
    const std::string& shownFileName() const { return shownFileName_; }
    // A depth box on leaving.
    static std::string DepthOnLeaving(std::string_view typed);
    // A name box on leaving: the name goes to the front of the item list.
    // Returns whether the lists offered must be filled again.
    bool NameLeft(const std::string& name) { return MoveNameToFront(items_, name); }
    const std::vector<std::string>& itemList() const { return items_; }

    // "挿入": the current entry stands twice, the entries after it move down
    // one, the last entry into the working slot 20.
    void Insert();
    // "削除": the entries after the current one move up one. Entry 20 takes
    // the working slot back only when an insert of this editor put an entry
    // there; what a chart drawing left in the slot is never brought back.
    void Delete();
    // "クリア": an empty list and no strata file reference.
    void Clear();

    // "開く" after the user chose `chosen`: loads the list from it (a strata
    // file or a borehole-log file). On success the name becomes the reference
    // and page 0 is shown; on failure the list and the reference stay.
    std::optional<StrataFileProblem> Open(const std::string& chosen);
    // The names the last successful Open cut to kMaxTextFieldBytes: the
    // one warning naming the field, or none.
    const std::vector<FileWarning>& openedCutTexts() const { return openedCutTexts_; }

    // First step of "保存" (overwrite false) and "上書保存" (overwrite true): a
    // reference to an existing file that is not a .CLM file turns into the
    // .CLM name beside it. Returns true when the name must be asked (the
    // dialog then proposes ProposedSaveName), false when the list can be
    // written over the reference at once with WriteToReference.
    bool BeginSave(bool overwrite);
    // The reference, or after "クリア" the name the file box still shows,
    // taken from the survey's folder when relative.
    std::string ProposedSaveName() const;
    // Writes the list to the reference (overwrite), or to the chosen name
    // made a .CLM name, which becomes the reference. A failed write leaves the
    // reference as it was before the button was pressed.
    std::optional<StrataFileProblem> WriteToReference();
    std::optional<StrataFileProblem> SaveAs(const std::string& chosen);
    // The file WriteToReference (no name chosen) or SaveAs would write.
    std::filesystem::path SavePath(const std::optional<std::string>& chosen) const;
    // The user stopped the save after BeginSave: the reference is as before.
    void CancelSave();

    const std::string& reference() const { return survey_.strataFile; }
    const std::string& surveyPath() const { return survey_.surveyPath; }

private:
    Stratum& EntryOf(int line) { return survey_.strata[IndexOf(line)]; }
    const Stratum& EntryOf(int line) const { return survey_.strata[IndexOf(line)]; }
    // Only a real change counts: a survey whose list was neither loaded nor
    // changed must not rewrite the strata file it names when it is saved.
    void Edited() { survey_.strataLoadedOrEdited = true; }
    void EditedIfChanged(const StrataList& before);
    bool ReferenceNamesAFile() const;
    std::optional<StrataFileProblem> WriteTo(const std::string& reference);

    Survey& survey_;
    std::vector<std::string> items_;
    int page_ = 0;
    int currentLine_ = 0;
    bool slotFilledByInsert_ = false;
    std::string referenceBeforeSave_;
    std::string shownFileName_;
    std::vector<FileWarning> openedCutTexts_;
};

}  // namespace qz
