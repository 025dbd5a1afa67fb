/*
 * Keeps the composition dialog's state apart from its widgets. It holds each slot's box texts, the
 * list they describe, the last valid position of each box, and kept_, the list as last read or
 * written, which decides whether closing loses changes. Show replaces the texts and the list
 * together. Typed legend text updates the list at once, while positions become numbers only in
 * ListFromBoxes and the Leave calls. Opening and saving .CMB files also update the remembered
 * paths and the caption.
 */
#include "app/nup/composition_dialog_model.h"

#include "common/number_format.h"
#include "common/typed_number.h"
#include "composition/composition_file.h"
#include "platform/path_text.h"

namespace qz {
namespace {

constexpr const char* kCompositionCaption = "複数ファイルの作図";

// A position as its box shows it: the number as an integer, an empty box 0.
// A text that is no number gives `held`, the position the box showed before.
std::string PositionText(const std::string& typed, const std::string& held) {
    // A blank box counts as 0 and a number is shown as an integer. Text that is no number keeps
    // the held position: "abc" typed over "40" gives "40" back.
    if (AsciiTypedText(typed).empty()) return "0";
    if (const auto value = ParseTypedNumber(typed)) return FormatNumber(*value, "0");
    return held.empty() ? "0" : held;
}

}  // namespace

CompositionDialogModel::CompositionDialogModel(std::filesystem::path settingsFolder, CompositionPaths& remembered)
    : settingsFolder_(std::move(settingsFolder)), remembered_(remembered), caption_(kCompositionCaption) {}

std::optional<ReadError> CompositionDialogModel::Load() {
    caption_ = kCompositionCaption;
    CompositionList list;
    std::optional<ReadError> problem;
    const std::filesystem::path printList = settingsFolder_ / kPrintListFileName;
    std::error_code ec;
    if (std::filesystem::exists(printList, ec)) {
        auto read = ReadPrintList(printList);
        if (auto* error = std::get_if<ReadError>(&read))
            problem = *error;
        else
            list = std::get<CompositionList>(read);
    }
    Show(list);
    // The list just shown counts as unchanged, so opening the dialog on the stored list reports no
    // unkept changes.
    kept_ = ListFromBoxes();
    return problem;
}

void CompositionDialogModel::Show(const CompositionList& list) {
    list_ = list;
    for (int slot = 0; slot < kCompositionSlots; ++slot) {
        const CompositionSlot& entry = list.entries[slot];
        texts_[slot] = {FormatSingle(entry.x, "0"), FormatSingle(entry.y, "0"), entry.path,
                        FormatNumber(entry.legend, "0")};
        // The shown positions become the fallback for text that is no number.
        heldPositions_[slot] = {texts_[slot].x, texts_[slot].y};
    }
}

void CompositionDialogModel::TypeLegend(int slot, const std::string& text) {
    texts_.at(slot).legend = text;
    // The legend reaches the list while the user types; text that is no number counts as 0.
    list_.entries.at(slot).legend = RoundToInt16(ParseTypedNumber(text).value_or(0));
}

const std::string& CompositionDialogModel::LeaveX(int slot) {
    SlotTexts& texts = texts_.at(slot);
    // The result is both shown and held, so later bad input falls back to this value.
    texts.x = heldPositions_.at(slot).first = PositionText(texts.x, heldPositions_.at(slot).first);
    return texts.x;
}

const std::string& CompositionDialogModel::LeaveY(int slot) {
    SlotTexts& texts = texts_.at(slot);
    texts.y = heldPositions_.at(slot).second = PositionText(texts.y, heldPositions_.at(slot).second);
    return texts.y;
}

void CompositionDialogModel::Clear() {
    list_ = CompositionList{};
    for (SlotTexts& texts : texts_) texts = SlotTexts{};
    heldPositions_ = {};
}

// Starts from list_ so the legends and the remarks switch carry over, then takes positions and
// paths from the boxes. A box still holding bad text yields its held value, so the list is the
// same whether or not the box was left.
CompositionList CompositionDialogModel::ListFromBoxes() const {
    CompositionList list = list_;
    for (int slot = 0; slot < kCompositionSlots; ++slot) {
        CompositionSlot& entry = list.entries[slot];
        entry.x = static_cast<float>(LeadingNumber(PositionText(texts_[slot].x, heldPositions_[slot].first)));
        entry.y = static_cast<float>(LeadingNumber(PositionText(texts_[slot].y, heldPositions_[slot].second)));
        entry.path = texts_[slot].path;
    }
    return list;
}

std::optional<ReadError> CompositionDialogModel::WritePrintList() {
    const std::filesystem::path path = settingsFolder_ / kPrintListFileName;
    const CompositionList list = ListFromBoxes();
    if (auto reason = qz::WritePrintList(path, list)) return ReadError{Utf8FromPath(path), *reason};
    // Only positions and paths are marked as kept after the print list is written. A changed
    // legend or remarks switch still makes HoldsUnkeptChanges true, so closing still asks.
    for (int slot = 0; slot < kCompositionSlots; ++slot) {
        kept_.entries[slot].x = list.entries[slot].x;
        kept_.entries[slot].y = list.entries[slot].y;
        kept_.entries[slot].path = list.entries[slot].path;
    }
    return std::nullopt;
}

bool CompositionDialogModel::HoldsUnkeptChanges() const { return !(ListFromBoxes() == kept_); }

std::string CompositionDialogModel::ProposedOpenName() const {
    return remembered_.lastOpened.empty() ? kDefaultCompositionFileName : remembered_.lastOpened;
}

std::string CompositionDialogModel::ProposedSaveName() const {
    return remembered_.lastSaved.empty() ? kDefaultCompositionFileName : remembered_.lastSaved;
}

std::optional<ReadError> CompositionDialogModel::OpenFile(const std::string& path) {
    const std::filesystem::path file = NativePath(path);
    auto read = ReadCompositionFile(file);
    if (auto* error = std::get_if<ReadError>(&read)) return *error;
    CompositionList list = std::get<CompositionList>(read);
    // Relative slot paths are resolved with the .CMB file's path, made absolute when the system
    // can, and normalised, so the boxes show paths that do not depend on the working folder.
    for (CompositionSlot& slot : list.entries) {
        if (!slot.used() || !NativePath(slot.path).is_relative()) continue;
        std::filesystem::path resolved = ResolveSlotPath(slot.path, file);
        std::error_code ec;
        if (std::filesystem::path absolute = std::filesystem::absolute(resolved, ec); !ec) resolved = absolute;
        slot.path = Utf8FromPath(resolved.lexically_normal());
    }
    Show(list);
    kept_ = ListFromBoxes();
    remembered_.lastOpened = path;
    file_ = path;
    caption_ = std::string(kCompositionCaption) + " - " + path;
    return std::nullopt;
}

std::optional<std::string> CompositionDialogModel::SaveFile(const std::string& path) {
    // A failed write leaves kept_, the remembered path and the caption as they were.
    if (auto reason = WriteCompositionFile(NativePath(path), ListFromBoxes())) return reason;
    kept_ = ListFromBoxes();
    remembered_.lastSaved = path;
    file_ = path;
    caption_ = std::string(kCompositionCaption) + " - " + path;
    return std::nullopt;
}

}  // namespace qz
