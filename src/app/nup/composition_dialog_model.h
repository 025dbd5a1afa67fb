#pragma once
// The working copy of FrmMatomete, "複数ファイルの作図": the texts of the
// eight slots' boxes, the legend positions typed, the remarks box, the
// caption, and what Open, Save, Clear and Draw do with the list files.
#include "common/text_file.h"
#include "composition/composition_list.h"

#include <array>
#include <utility>
#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// The composition files last opened and saved: remembered by the main
// window for the life of the process, across openings of the dialog.
struct CompositionPaths {
    std::string lastOpened, lastSaved;
};

class CompositionDialogModel {
public:
    // What the boxes of one slot show.
    struct SlotTexts {
        std::string x, y, path, legend = "0";
    };

    // `settingsFolder` holds QZRPFILE.DAT.
    CompositionDialogModel(std::filesystem::path settingsFolder, CompositionPaths& remembered);

    // Opening: the slots of QZRPFILE.DAT when it exists, else empty slots;
    // every legend position 0 and the remarks box clear. Returns why the
    // print list could not be read (the slots are then empty).
    std::optional<ReadError> Load();

    const SlotTexts& Texts(int slot) const { return texts_.at(slot); }
    bool noRemarks() const { return list_.noRemarks; }
    const std::string& caption() const { return caption_; }

    // Typing into a box stores its text; a legend position is the typed
    // value rounded to an integer.
    void TypeX(int slot, const std::string& text) { texts_.at(slot).x = text; }
    void TypeY(int slot, const std::string& text) { texts_.at(slot).y = text; }
    void TypePath(int slot, const std::string& text) { texts_.at(slot).path = text; }
    void TypeLegend(int slot, const std::string& text);
    // Leaving a position box shows its number as an integer; returns the text shown.
    const std::string& LeaveX(int slot);
    const std::string& LeaveY(int slot);
    void SetNoRemarks(bool checked) { list_.noRemarks = checked; }

    // Every slot 0, 0, no file, legend 0; the boxes empty and "0"; the remarks box clear.
    void Clear();

    // The list as the boxes give it: each position as its box shows it after
    // leaving (an integer), the paths, the legend positions typed.
    CompositionList ListFromBoxes() const;

    // Draw: writes QZRPFILE.DAT with the list of the boxes. Returns why it
    // could not be written (the list is drawn all the same).
    std::optional<ReadError> WritePrintList();

    // The names the file dialogs propose.
    std::string ProposedOpenName() const;
    std::string ProposedSaveName() const;
    // The composition file the boxes were last opened from or saved to ("" for none).
    const std::string& file() const { return file_; }
    // Reads a composition file into the boxes; relative survey paths are
    // shown resolved from the file's folder, so that they keep naming the
    // same surveys wherever the list is drawn or saved. On failure nothing changes.
    std::optional<ReadError> OpenFile(const std::string& path);
    // Writes the list of the boxes and the remarks box to `path`; returns the reason on failure.
    std::optional<std::string> SaveFile(const std::string& path);

    // Whether closing now would lose what the boxes hold: the list differs
    // from the one last opened or saved (at the opening, the print list with
    // every legend 0), positions and paths counting as kept once drawn
    // (the print list holds them).
    bool HoldsUnkeptChanges() const;

private:
    void Show(const CompositionList& list);

    std::filesystem::path settingsFolder_;
    CompositionPaths& remembered_;
    std::string file_;
    std::array<SlotTexts, kCompositionSlots> texts_{};
    // The x and y each box last showed: a text that is no number gives them back.
    std::array<std::pair<std::string, std::string>, kCompositionSlots> heldPositions_{};
    CompositionList list_;   // the legend positions and the remarks box
    CompositionList kept_;   // what the files hold of the list
    std::string caption_;
};

}  // namespace qz
