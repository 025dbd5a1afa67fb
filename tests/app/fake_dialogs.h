#pragma once
// Answers the main window's file dialogs and message boxes in the user's
// place and remembers what was asked.
#include "app/common/dialog_service.h"

#include <deque>
#include <optional>
#include <vector>

namespace qz {

class FakeDialogs : public DialogService {
public:
    struct Asked {
        QString kind;   // "open", "save", "question", "okcancel", "error", "warning", "message"
        QString title, text, filter, proposed;
        bool callerAsksOverwrite = false;
        bool defaultNo = false;   // a question whose default button is No
    };

    std::deque<std::optional<QString>> fileAnswers;   // nothing: the user cancels
    std::deque<bool> questionAnswers;                 // true: Yes (or OK)
    std::vector<Asked> asked;

    std::optional<QString> OpenFileName(QWidget*, const QString& title, const QString& filter,
                                        const QString& proposed) override {
        asked.push_back({"open", title, {}, filter, proposed});
        return NextFile();
    }
    std::optional<QString> SaveFileName(QWidget*, const QString& title, const QString& filter,
                                        const QString& proposed,
                                        OverwriteQuestion overwrite = OverwriteQuestion::ByDialog) override {
        asked.push_back({"save", title, {}, filter, proposed, overwrite == OverwriteQuestion::ByCaller});
        return NextFile();
    }
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"question", title, text, {}, {}});
        return NextAnswer();
    }
    bool AskYesNoDefaultNo(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"question", title, text, {}, {}, false, true});
        return NextAnswer();
    }
    bool AskOkCancel(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"okcancel", title, text, {}, {}});
        if (questionAnswers.empty()) return false;
        bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"error", title, text, {}, {}});
    }
    void ShowWarning(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"warning", title, text, {}, {}});
    }
    void ShowMessage(QWidget*, const QString& title, const QString& text) override {
        asked.push_back({"message", title, text, {}, {}});
    }

private:
    bool NextAnswer() {
        if (questionAnswers.empty()) return false;
        bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    std::optional<QString> NextFile() {
        // One return of one object: GCC warns falsely about a copied optional here.
        std::optional<QString> answer;
        if (!fileAnswers.empty()) {
            answer.swap(fileAnswers.front());
            fileAnswers.pop_front();
        }
        return answer;
    }
};

}  // namespace qz
