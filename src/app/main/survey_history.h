#pragma once
// The survey's edit history. Every change to the survey is one step on a
// QUndoStack: a field edit once the field is left, a cell, a row inserted or
// deleted, a switch, or a dialog's OK. The fields write into the document as
// they are typed; Record() turns the difference from the last recorded state
// into one step, and undo and redo put a recorded state back through the
// window's `apply`. The survey is changed exactly when the stack is not clean.
#include "document/survey.h"
#include "settings/settings.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <utility>

namespace qz {

class SurveyHistory : public QObject {
    Q_OBJECT
public:
    // Puts a recorded survey (and, for steps that changed them, the
    // settings) back into the window.
    using Apply = std::function<void(const Survey& survey, const Settings* settings)>;

    SurveyHistory(Survey& survey, Settings& settings, Apply apply, QObject* parent = nullptr);

    QUndoStack& stack() { return stack_; }

    // The survey as it stands starts a new history (New, Open, an import, a
    // recovered survey); `saved` says whether it is what its file holds.
    void Restart(bool saved);
    // The change since the last recorded state, if any, becomes one step.
    // Returns whether a step was added.
    bool Record(const QString& text);
    // The same for a dialog that edits the settings too; the step puts
    // `settingsBefore` back on undo. A change of the settings alone is no step.
    bool Record(const QString& text, const Settings& settingsBefore);
    // The survey as it stands is what its file now holds.
    void MarkSaved();
    bool Changed() const { return !stack_.isClean(); }
    // Whether the document differs from the last recorded state (a field
    // still being typed in).
    bool Pending() const;
    // The document as it stands becomes the last recorded state without a
    // step (what showing it rounded, or a view choice).
    void Absorb() { recorded_ = survey_; }

    // Undo and redo, each after recording what is being typed.
    void Undo();
    void Redo();

    // Whether two surveys differ in what the history keeps: everything but
    // where the survey lives, the derived scale and the view choices.
    static bool SameEdits(const Survey& a, const Survey& b);
    // `state` with the fields the history does not keep taken from `current`.
    static Survey WithOutsideFields(Survey state, const Survey& current);

signals:
    // After a step was added, undone or redone, or the clean state moved.
    void Moved();

private:
    friend class SurveyStep;
    void Put(const Survey& survey, const Settings* settings);
    // Record(), with the settings before and after the step when it changed them.
    bool RecordStep(const QString& text, std::optional<std::pair<Settings, Settings>> settings);

    Survey& survey_;
    Settings& settings_;
    Apply apply_;
    Survey recorded_;
    QUndoStack stack_;
};

}  // namespace qz
