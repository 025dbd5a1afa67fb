#pragma once
// The file dialogs and message boxes that the windows show. Windows call them
// through this interface so that tests can answer in the user's place.
#include <QString>

#include <optional>

class QWidget;

namespace qz {

// A filter as the windows write it: pairs of description and pattern, each
// followed by "|", the first pair preselected
// ("地下水解析ファイル (*.GWA)|*.GWA|すべてのファイル (*.*)|*.*|").
QString QtNameFilters(const QString& pairs);

class DialogService {
public:
    virtual ~DialogService() = default;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& proposed) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& proposed) = 0;
    // A warning box with Yes and No; true only for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // A message box with OK and Cancel; true only for OK.
    virtual bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // A box with a critical icon and OK.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& text) = 0;
    // A box with a warning icon and OK: the work was done, with something to tell.
    virtual void ShowWarning(QWidget* parent, const QString& title, const QString& text) {
        ShowError(parent, title, text);
    }
};

// The platform's dialogs.
class QtDialogService : public DialogService {
public:
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& proposed) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& proposed) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
    bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) override;
    void ShowError(QWidget* parent, const QString& title, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace qz
