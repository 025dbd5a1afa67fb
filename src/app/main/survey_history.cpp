#include "app/main/survey_history.h"

#include <QUndoCommand>

namespace qz {

// One step: the survey before and after it, and the settings when the step
// changed them.
class SurveyStep : public QUndoCommand {
public:
    SurveyStep(SurveyHistory& history, const QString& text, Survey before, Survey after,
               std::optional<std::pair<Settings, Settings>> settings)
        : QUndoCommand(text),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          settings_(std::move(settings)) {}

    void redo() override {
        // The first redo is the push: the document already holds the change.
        if (first_) {
            first_ = false;
            return;
        }
        history_.Put(after_, settings_ ? &settings_->second : nullptr);
    }
    void undo() override { history_.Put(before_, settings_ ? &settings_->first : nullptr); }

private:
    SurveyHistory& history_;
    Survey before_, after_;
    std::optional<std::pair<Settings, Settings>> settings_;
    bool first_ = true;
};

SurveyHistory::SurveyHistory(Survey& survey, Settings& settings, Apply apply, QObject* parent)
    : QObject(parent), survey_(survey), settings_(settings), apply_(std::move(apply)), recorded_(survey) {
    stack_.setUndoLimit(0);
    connect(&stack_, &QUndoStack::indexChanged, this, [this] {
        survey_.dirty = Changed();
        emit Moved();
    });
    connect(&stack_, &QUndoStack::cleanChanged, this, [this] {
        survey_.dirty = Changed();
        emit Moved();
    });
}

Survey SurveyHistory::WithOutsideFields(Survey state, const Survey& current) {
    state.surveyPath = current.surveyPath;
    state.surveyTitle = current.surveyTitle;
    state.scaleDenominator = current.scaleDenominator;
    // Showing the head-distribution diagram is a view choice, not an edit.
    state.WHeadSW = current.WHeadSW;
    state.dirty = current.dirty;
    return state;
}

bool SurveyHistory::SameEdits(const Survey& a, const Survey& b) { return WithOutsideFields(a, b) == b; }

void SurveyHistory::Restart(bool saved) {
    stack_.clear();
    recorded_ = survey_;
    if (saved)
        stack_.setClean();
    else
        stack_.resetClean();
    survey_.dirty = Changed();
    emit Moved();
}

bool SurveyHistory::Pending() const { return !SameEdits(survey_, recorded_); }

bool SurveyHistory::Record(const QString& text) { return RecordStep(text, std::nullopt); }

bool SurveyHistory::Record(const QString& text, const Settings& settingsBefore) {
    return RecordStep(text, std::pair{settingsBefore, settings_});
}

bool SurveyHistory::RecordStep(const QString& text, std::optional<std::pair<Settings, Settings>> settings) {
    if (!Pending()) {
        Absorb();
        survey_.dirty = Changed();
        return false;
    }
    Survey before = WithOutsideFields(recorded_, survey_);
    recorded_ = survey_;
    stack_.push(new SurveyStep(*this, text, std::move(before), survey_, std::move(settings)));
    return true;
}

void SurveyHistory::MarkSaved() {
    Record("保存");
    stack_.setClean();
    survey_.dirty = Changed();
}

void SurveyHistory::Undo() {
    Record("入力");
    stack_.undo();
}

void SurveyHistory::Redo() {
    // Something typed since the last undo starts a new branch: nothing to redo then.
    Record("入力");
    stack_.redo();
}

void SurveyHistory::Put(const Survey& survey, const Settings* settings) {
    survey_ = WithOutsideFields(survey, survey_);
    if (settings) {
        // Printer choices are made outside the history and stay as they are.
        Settings restored = *settings;
        restored.printer = settings_.printer;
        settings_ = restored;
    }
    apply_(survey_, settings);
    // Showing the survey may round what the fields show; that is its state now.
    Absorb();
}

}  // namespace qz
