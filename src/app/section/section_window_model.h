#pragma once
// The working copy of the section window, "断面図": the section plan it
// shows, the section file it came from, and the rules of every change the
// user makes to it. Each change is handed back as the changed plan, so the
// window makes one undo step of it; a change that alters nothing, or a text
// that is refused, gives no plan.
#include "section/section_gather.h"
#include "section/section_plan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// What a typed text does to the plan.
struct SectionTyping {
    std::optional<SectionPlan> plan;   // the changed plan; none when nothing changes
    bool refused = false;              // the text is no value for the field: it shows its old text again
};

class SectionWindowModel {
public:
    const SectionPlan& Plan() const { return plan_; }
    // The section file shown, empty for a section not saved yet.
    const std::filesystem::path& File() const { return file_; }
    // Undo, redo, open and save set the plan shown.
    void SetPlan(SectionPlan plan) { plan_ = std::move(plan); }
    void SetFile(std::filesystem::path file) { file_ = std::move(file); }

    // Boreholes appended in the order given; files the list holds already
    // are passed over (a section stands each borehole once).
    std::optional<SectionPlan> Added(const std::vector<std::filesystem::path>& files) const;
    std::optional<SectionPlan> Removed(int row) const;
    // `by` -1 moves the row up, +1 down.
    std::optional<SectionPlan> Moved(int row, int by) const;

    // An empty distance means "from the coordinates".
    SectionTyping TypedDistance(int row, std::string_view text) const;
    // The N of 1/N: "200", "1/200", "１／２００".
    SectionTyping TypedScale(bool horizontal, std::string_view text) const;
    SectionTyping TypedTitle(std::string_view text) const;
    // The day text counts only for a day's level: "7/12", "７／１２".
    SectionTyping TypedLevel(LevelChoice::Pick pick, std::string_view dayText, LevelChoice::Time time) const;

    // What the fields show.
    std::string DistanceText(int row) const;
    std::string ScaleText(bool horizontal) const;
    std::string DayText() const;

    // The plan as the section file at `file` keeps it: files in its folder
    // or below named relative to it, others by their full path.
    SectionPlan PlanForFile(const std::filesystem::path& file) const;
    // A plan read from `file` with every borehole named by its full path,
    // so it keeps naming the same files wherever it is saved next.
    static SectionPlan PlanFromFile(SectionPlan read, const std::filesystem::path& file);

    // The plan with the distances the gathering computed from the
    // coordinates written in, when every borehole without one was read;
    // none when there is nothing to write in.
    std::optional<SectionPlan> WithComputedDistances(const SectionData& data) const;

private:
    SectionPlan plan_;
    std::filesystem::path file_;
};

}  // namespace qz
