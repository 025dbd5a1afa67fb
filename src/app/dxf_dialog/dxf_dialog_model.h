#pragma once
// The DXF export dialog's working copy and every rule of its fields that
// needs no widget: what a typed text stores, what a field shows on leaving,
// the scale and maximum texts, the rules that tie fields together, and
// whether the copy goes back to the program-wide record at close. Plain C++;
// FrmMakeDXF binds its controls to it.
#include "document/survey.h"
#include "dxf/dxf_settings.h"
#include "fielddata/logging_data.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// The number fields, by control; `index` picks the element of a control array.
enum class DxfNumber {
    TxbHosei,     // overall correction, "0.00"
    TxbGLX,       // base point X (0), Y (1), "0.00"
    TxbOffset,    // X offset of diagram 0 to 2, "0.0"
    TxtOkisa,     // water-level rows: width (0 to 2) or size (3 to 5), "0.00"
    TxtAQOkisa,   // permeability rows: width and size at once, "0.00"
    TxbAQScl,     // discharge scale, "0.0"
    TxbAQlog0,    // logarithmic threshold, "0.0"
    TxbWLPitch,   // recovery column pitch, "0.0"
    TxbSDWid,     // logging figure width, "0.0"
    TxbSdLWid,    // logging rows 0 to 9: width, "0.0"
    TxbSDMSz,     // logging rows 0 to 10: size, "0.0"
};
struct DxfNumberField {
    DxfNumber control;
    int index = 0;
};

enum class DxfTable { WaterLevel, Permeability, Logging };

// Whether a whole text reads as one number as the windows read it.
bool IsWholeNumber(std::string_view text);

class DxfDialogModel {
public:
    // Opening: copies the program-wide record; without a QZRDXF.INI
    // (`settingsFileExists` false) places the diagrams and takes the logging
    // series from the survey; switches off what the survey has no data for;
    // reads the survey's logging file for the series labels; and holds every
    // number as its field shows it. The same steps as `quzerin dxf`.
    DxfDialogModel(const DxfSettings& programWide, Survey& survey, bool settingsFileExists);

    const DxfSettings& WorkingCopy() const { return copy_; }

    // What the controls show on opening.
    std::string NumberText(DxfNumberField field) const;
    std::string ScaleText() const;             // "1/" and the denominator as an integer
    std::string LoggingMaximumText() const;    // "自動" for 0, else an integer
    // The elapsed-time label of logging series `row` (0 to 9), empty without one.
    const std::string& SeriesLabel(int row) const { return seriesLabels_.at(row); }
    // The run labels the logging file's reader cut: the one warning naming them, or none.
    const std::vector<FileWarning>& cutSeriesLabels() const { return cutSeriesLabels_; }

    // A text that is no number is refused where typed (and not stored while
    // it stands in the field), and so is a value that can only break the
    // drawing: an overall correction or a discharge scale of 0 or less (the
    // correction multiplies every coordinate), a negative width, size or pitch.
    static bool Refuses(DxfNumberField field, std::string_view text);
    // A number field's text changed: its number is stored unless refused.
    // The discharge scale also sets the threshold to 2.5 times the
    // scale; the threshold's new text is returned then, else nothing.
    std::optional<std::string> TypeNumber(DxfNumberField field, std::string_view text);
    // The text a number field shows on leaving: the stored value with the
    // field's picture, or the text as typed when refused.
    std::string LeaveNumber(DxfNumberField field, std::string_view text) const;

    // The scale list on leaving: "1/b" (also "１／b", or b alone) with b
    // above 0 sets the denominator b and shows "1/b"; anything else is
    // refused (nothing), and the denominator stays.
    std::optional<std::string> LeaveScaleText(std::string_view text);
    // The logging maximum stores the number of its text on every change
    // ("自動" or empty is 0) and shows one decimal, or "自動" for 0, on
    // leaving; a text that is no number, or a negative one, is refused.
    void TypeLoggingMaximum(std::string_view text);
    std::optional<std::string> LeaveLoggingMaximum(std::string_view text);

    // Layer names (slots 0 to 5, 10 to 19) and line patterns (1 to 4) as typed.
    void TypeLayer(int slot, std::string_view text);
    void TypeLinePattern(int index, std::string_view text);

    void ChooseLineType(DxfTable table, int row, std::string_view item);
    void ChooseColour(DxfTable table, int row, std::string_view item);
    void ChooseMark(DxfTable table, int row, std::string_view item);
    // A row's draw box. Unticking the last ticked permeability box also sets
    // the water-level diagram's X offset to 0: returns its new text then.
    std::optional<std::string> SetDraw(DxfTable table, int row, bool on);
    void SetDiagram(int diagram, bool on);
    void SetShowCoefficients(bool on);
    void SetValueKind(int kind);
    void SetLogAxis(bool on);

    // A DXF file was written with the working copy.
    void FileWritten() { written_ = true; }
    bool written() const { return written_; }
    // The working copy replaces the program-wide record at close only after
    // a file was written; otherwise this opening's edits are dropped.
    bool CopyBackOnClose() const { return written_; }

    // The value a number field stores (the size of a permeability row).
    float NumberValue(DxfNumberField field) const;

private:
    float& Number(DxfNumberField field);
    DxfElement& Row(DxfTable table, int row);

    DxfSettings copy_;
    std::array<std::string, kLoggingRuns> seriesLabels_;
    std::vector<FileWarning> cutSeriesLabels_;
    bool written_ = false;
};

}  // namespace qz
