#pragma once
// A value that can only break the drawing is refused where it is typed: the
// field shows again what it showed when it was entered, keeps the focus and
// has its text selected, so the user types once more. A command that would
// close the dialog (OK clicked while the refused value was still in the
// field) is held back once, so the dialog never closes over a refusal that
// went unseen.
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace qz {

class FieldRefusal {
public:
    // A field was entered: its text is the one a refusal brings back; a
    // refusal in another field is over.
    void Entered(QWidget* field);
    // The field was left with a text the rules refuse. Returns the text shown
    // again, for the model to take back: the one it had when entered, else
    // `fallback` (the value held now).
    QString Refuse(QLineEdit* field, const QString& fallback);
    // The field was left with a text the rules take.
    void Accepted(QWidget* field);
    // For OK: true, with the refused field selected again, while a refusal
    // has not been answered.
    bool HoldsBack();

private:
    QPointer<QWidget> entered_;
    QString enteredText_;
    QPointer<QLineEdit> refused_;
};

}  // namespace qz
