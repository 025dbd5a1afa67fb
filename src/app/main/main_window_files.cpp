// New, Open, Save and Save As, the discard question and the exit.
#include "app/main/drilling_table.h"
#include "app/help/help_window.h"
#include "app/main/main_window.h"
#include "app/nup/composition_dialog.h"

#include "common/text_file.h"
#include "document/survey_file.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>

namespace qz {

namespace {

constexpr const char* kSurveyFilter = "地下水解析ファイル (*.GWA)|*.GWA|すべてのファイル (*.*)|*.*|";
constexpr const char* kGoOnQuestion = "変更内容は破棄されますが、続けますか。";
constexpr const char* kExitQuestion = "終了しますか。";

QString Caption() { return QString::fromUtf8(kWindowCaption); }

}  // namespace

bool QZRmain::MayDiscard(const char* question) {
    if (!survey_.dirty) return true;
    const QString text = "ファイル " + QString::fromStdString(survey_.surveyTitle) + " の内容が変更されています。\n\n" +
                         QString::fromUtf8(question);
    return dialogs_->AskYesNo(this, Caption(), text);
}

void QZRmain::NewSurvey() {
    if (!MayDiscard(kGoOnQuestion)) return;
    ResetDocument();
    bvno_->setFocus(Qt::OtherFocusReason);
}

void QZRmain::ShowComposition() {
    if (!MayDiscard(kGoOnQuestion)) return;
    ResetDocument();
    // Every slot reads its survey into a copy of the new document, so the
    // window keeps showing, and Save keeps writing, the document it holds.
    const Survey newSurvey = survey_;
    RunCompositionCommand(this, {newSurvey, settings_, printer_, *dialogs_}, settingsFolder_, compositionPaths_);
}

void QZRmain::Open() {
    if (!MayDiscard(kGoOnQuestion)) return;
    const auto chosen = dialogs_->OpenFileName(this, "開く", QString::fromUtf8(kSurveyFilter), QString());
    if (!chosen) return;
    ReadSurvey(*chosen);
}

void QZRmain::OpenSurveyFile(const QString& path) { ReadSurvey(QFileInfo(path).absoluteFilePath()); }

void QZRmain::ReadSurvey(const QString& path) {
    ResetDocument();
    survey_.surveyPath = path.toStdString();
    if (auto error = ReadSurveyFile(NativePath(path.toStdString()), survey_, settings_)) {
        ResetDocument();
        bvno_->setFocus(Qt::OtherFocusReason);
        dialogs_->ShowError(this, Caption(),
                            "ファイル " + path + " を開けません。\n\n" + QString::fromStdString(error->reason));
        return;
    }
    survey_.surveyPath = survey_.surveyTitle = path.toStdString();
    // The survey's switches are the chart's switches from now on.
    survey_.StoreSharedSettings(settings_);
    ShowDocument();
    bvno_->setFocus(Qt::OtherFocusReason);
    survey_.dirty = false;
}

bool QZRmain::WriteTo(const QString& path) {
    if (auto error = WriteSurveyFile(NativePath(path.toStdString()), survey_, settings_)) {
        dialogs_->ShowError(this, Caption(),
                            "ファイル " + path + " を保存できません。\n\n" + QString::fromStdString(*error));
        return false;
    }
    return true;
}

void QZRmain::Save() {
    TakeScaleFromBox();
    CommitPendingEdits();
    if (survey_.surveyPath.empty()) {
        SaveAs();
        return;
    }
    if (WriteTo(QString::fromStdString(survey_.surveyPath))) survey_.dirty = false;
}

void QZRmain::SaveAs() {
    TakeScaleFromBox();
    CommitPendingEdits();
    const auto chosen = dialogs_->SaveFileName(this, "名前を付けて保存", QString::fromUtf8(kSurveyFilter),
                                               QString::fromStdString(survey_.surveyPath));
    if (!chosen || !WriteTo(*chosen)) return;
    survey_.surveyPath = survey_.surveyTitle = chosen->toStdString();
    setWindowTitle(QString::fromStdString(survey_.Caption()));
    survey_.dirty = false;
}

void QZRmain::InsertRow() { table_->InsertRow(); }
void QZRmain::DeleteRow() { table_->DeleteRow(); }

void QZRmain::closeEvent(QCloseEvent* event) {
    CommitPendingEdits();
    if (!MayDiscard(kExitQuestion)) {
        event->ignore();
        return;
    }
    WriteSettingsAtExit();
    if (help_) help_->close();
    event->accept();
}

}  // namespace qz
