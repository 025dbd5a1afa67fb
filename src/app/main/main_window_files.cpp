// New, Open, Save and Save As, the import of boring exchange data, the
// discard question and the exit.
#include "app/main/drilling_table.h"
#include "app/help/help_window.h"
#include "app/main/main_window.h"
#include "app/common/cut_texts_message.h"
#include "app/common/file_dialog_start.h"
#include "app/common/japanese_import_reason.h"
#include "app/common/japanese_reason.h"
#include "app/common/write_protection_question.h"
#include "app/nup/composition_dialog.h"
#include "app/main/recovery_copy.h"
#include "app/main/survey_history.h"

#include "boringxml/boring_survey.h"
#include "boringxml/boring_xml.h"
#include "common/text_file.h"
#include "document/file_reference.h"
#include "document/strata_reference.h"
#include "document/survey_file.h"
#include "platform/path_text.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <iostream>
#include <new>

namespace qz {

namespace {

constexpr const char* kSurveyFilter = "地下水解析ファイル (*.GWA)|*.GWA|すべてのファイル (*.*)|*.*|";
constexpr const char* kBoringXmlFilter =
    "ボーリング交換用データ (*.XML *.xml)|*.XML;*.xml|すべてのファイル (*.*)|*.*|";
constexpr const char* kGoOnQuestion = "変更内容は破棄されますが、続けますか。";
constexpr const char* kExitQuestion = "終了しますか。";

QString Caption() { return QString::fromUtf8(kWindowCaption); }

// Where the file dialogs start: the survey's own folder, else the folder last
// chosen, else the documents folder (never the folder the program happened
// to be started from).
QString SurveyFolder(const Survey& survey) { return DialogFolder(survey.surveyPath); }

}  // namespace

bool QZRmain::MayDiscard(const char* question) {
    RecordEdit();
    if (!history_->Changed()) return true;
    const QString what = survey_.surveyPath.empty() ? QString::fromUtf8(kNewSurveyTitle) + "の内容"
                                                    : "ファイル " + QString::fromStdString(survey_.surveyTitle) + " の内容";
    const QString text = what + "が変更されています。\n\n" + QString::fromUtf8(question);
    // Enter (or a stray key) keeps the work: No is the default.
    return dialogs_->AskYesNoDefaultNo(this, Caption(), text);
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
    const auto chosen = dialogs_->OpenFileName(this, "開く", QString::fromUtf8(kSurveyFilter), SurveyFolder(survey_));
    if (!chosen) return;
    ReadSurvey(*chosen);
}

bool QZRmain::OfferRecovery() {
    for (const LeftRecovery& left : recovery_->FindLeftBehind()) {
        const QString name = left.surveyPath.empty() ? QString::fromUtf8(kNewSurveyTitle)
                                                     : QString::fromStdString(left.surveyPath);
        const QString text = "前回、保存されずに終了したデータがあります。復元しますか？\n\n" + name + "\n" +
                             left.written.toString("yyyy/MM/dd HH:mm:ss");
        if (!dialogs_->AskYesNo(this, Caption(), text)) {
            RecoveryCopy::KeepAside(left, settings_, [this](const QDateTime& oldest) {
                const QString question =
                    QString("取っておける復元データは %1 件までです。最も古いもの（%2）を削除して、これを取っておきますか？")
                        .arg(RecoveryCopy::kKeptCopies)
                        .arg(oldest.toString("yyyy/MM/dd HH:mm:ss"));
                return dialogs_->AskYesNoDefaultNo(this, Caption(), question);
            });
            continue;
        }
        return RestoreCopy(left);
    }
    return false;
}

bool QZRmain::OpenKeptCopy(const LeftRecovery& kept) {
    if (!MayDiscard(kGoOnQuestion)) return false;
    return RestoreCopy(kept);
}

bool QZRmain::RestoreCopy(const LeftRecovery& copy) {
    ResetDocument();
    if (auto problem = RecoveryCopy::Read(copy, survey_, settings_)) {
        ResetDocument();
        dialogs_->ShowError(this, Caption(), "復元データを読み込めません。\n\n" + JapaneseReason(*problem));
        return false;
    }
    survey_.StoreSharedSettings(settings_);
    ShowDocument();
    bvno_->setFocus(Qt::OtherFocusReason);
    // Not saved: the survey is changed until it is.
    history_->Restart(false);
    // This window's own copy stands before the one recovered goes.
    recovery_->Check(true);
    RecoveryCopy::Discard(copy);
    return true;
}

void QZRmain::OpenSurveyFile(const QString& path) { ReadSurvey(QFileInfo(path).absoluteFilePath()); }

void QZRmain::ReadSurvey(const QString& path) {
    // Read into a new survey beside the open one, so that a file too large
    // for the memory left keeps the open survey as it is.
    Survey read = survey_;
    read.Reset(settings_);
    read.surveyPath = path.toStdString();
    SurveyReadInfo info;
    std::optional<ReadError> error;
    try {
        error = ReadSurveyFile(NativePath(path.toStdString()), read, settings_, &info);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(path, "開けません");
        return;
    }
    ResetDocument();
    if (error) {
        bvno_->setFocus(Qt::OtherFocusReason);
        dialogs_->ShowError(this, Caption(),
                            "ファイル " + path + " を開けません。\n\n" + JapaneseReason(error->reason));
        return;
    }
    survey_ = std::move(read);
    importedFrom_.clear();
    survey_.surveyPath = survey_.surveyTitle = path.toStdString();
    // The survey's switches are the chart's switches from now on.
    survey_.StoreSharedSettings(settings_);
    ShowDocument();
    bvno_->setFocus(Qt::OtherFocusReason);
    history_->Restart(true);
    recentFiles_.Add(survey_.surveyPath);
    std::vector<FileWarning> cut;
    for (const std::string& warning : info.warnings) cut.push_back({path.toStdString(), warning});
    TellCutTexts(*dialogs_, this, Caption(), cut);
}

void QZRmain::ReportOutOfMemory(const QString& path, const char* failed) {
    std::cerr << "quzerin: " << path.toStdString() << ": out of memory; the open survey is kept as it was\n";
    dialogs_->ShowError(this, Caption(),
                        "ファイル " + path + " を" + QString::fromUtf8(failed) + "。\n\nメモリが足りません。開いている調査はそのままです。");
}

void QZRmain::OpenRecent(const QString& path) {
    if (!MayDiscard(kGoOnQuestion)) return;
    ReadSurvey(path);
}

namespace {

// The one local file a drag carries, with its extension in upper case.
std::optional<std::pair<QString, QString>> DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return std::nullopt;
    const QString path = data->urls().front().toLocalFile();
    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension != "GWA" && extension != "XML") return std::nullopt;
    return std::pair{path, extension};
}

}  // namespace

void QZRmain::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedFile(event->mimeData())) event->acceptProposedAction();
}

void QZRmain::dropEvent(QDropEvent* event) {
    const auto file = DraggedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    // The drop ends before the questions and messages that follow it.
    QTimer::singleShot(0, this, [this, file] {
        if (!MayDiscard(kGoOnQuestion)) return;
        if (file->second == "GWA")
            ReadSurvey(file->first);
        else
            ImportBoringXmlFile(file->first);
    });
}

// Saving stops at the first empty row of the drilling table; readings below
// it are dropped only when the user says so.
bool QZRmain::MayDropRowsBelowGap() {
    const int dropped = survey_.RowsBelowFirstGap();
    if (dropped == 0) return true;
    const QString text = QString("掘削中水位の表の %1 行目が空欄です。\n\nその下の %2 行は保存されません。削除して保存しますか。")
                             .arg(survey_.FilledRowCount() + 1)
                             .arg(dropped);
    return dialogs_->AskYesNoDefaultNo(this, Caption(), text);
}

void QZRmain::ImportBoringXml() {
    if (!MayDiscard(kGoOnQuestion)) return;
    const auto chosen = dialogs_->OpenFileName(this, "ボーリング交換用データの読込", QString::fromUtf8(kBoringXmlFilter),
                                               SurveyFolder(survey_));
    if (chosen) ImportBoringXmlFile(*chosen);
}

void QZRmain::ImportBoringXmlFile(const QString& chosenPath) {
    const QString* chosen = &chosenPath;
    std::variant<BoringData, ReadError> read;
    try {
        read = ReadBoringXml(NativePath(chosen->toStdString()));
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(*chosen, "読み込めません");
        return;
    }
    if (const auto* error = std::get_if<ReadError>(&read)) {
        // Read before the reset: a file that cannot be taken leaves the survey as it was.
        dialogs_->ShowError(this, Caption(),
                            "ファイル " + *chosen + " を読み込めません。\n\n" + JapaneseImportReason(error->reason));
        return;
    }
    const BoringData& data = std::get<BoringData>(read);
    ResetDocument();
    // Nothing of the survey open before is kept (remarks, logging file,
    // scale, the chart switches it wrote into the settings): the window
    // imports what the command line would write. The settings' labels and
    // widths are the window's own.
    Settings importSettings = settings_;
    importSettings.BikouranSW = startSettings_.BikouranSW;
    importSettings.KijiSW = startSettings_.KijiSW;
    importSettings.WHeadSW = startSettings_.WHeadSW;
    importSettings.KijiStuckSW = startSettings_.KijiStuckSW;
    importSettings.Scale = startSettings_.Scale;
    importSettings.scaleDenominator = startSettings_.scaleDenominator;
    importSettings.DefLegend = startSettings_.DefLegend;
    survey_ = SurveyFromBoringData(data, importSettings);
    importedFrom_ = *chosen;
    ShowDocument();
    bvno_->setFocus(Qt::OtherFocusReason);
    // Nothing of it is saved yet: the user reviews it and saves it under a name of his own.
    history_->Restart(false);
    if (!data.warnings.empty()) {
        QString text = "ファイル " + *chosen + " の一部は読み込まれませんでした。\n";
        for (const std::string& warning : data.warnings) {
            text += "\n" + JapaneseImportReason(warning);
            std::cerr << "quzerin: warning: " << chosen->toStdString() << ": " << warning << "\n";
        }
        dialogs_->ShowWarning(this, Caption(), text);
    }
}

bool QZRmain::WriteTo(const QString& path) {
    const std::filesystem::path target = NativePath(path.toStdString());
    const Survey before = survey_;
    // Saved into another folder, relative references would name other files.
    MoveReferences(survey_, Utf8FromPath(target));
    std::optional<std::string> strataUnnamed;
    try {
        strataUnnamed = NameStrataFileBeside(survey_, target);
    } catch (const std::bad_alloc&) {
        strataUnnamed = "out of memory";
    }
    auto keepReferences = [&] {
        survey_.AqtPath = before.AqtPath;
        survey_.JFTpath = before.JFTpath;
        survey_.strataFile = before.strataFile;
        survey_.loggingFile = before.loggingFile;
    };
    std::vector<std::filesystem::path> written{target};
    if (!survey_.strataFile.empty() && survey_.strataLoadedOrEdited)
        written.push_back(ResolveReference(survey_.strataFile, Utf8FromPath(target)));
    if (!MayReplaceWriteProtected(*dialogs_, this, Caption(), written)) {
        keepReferences();
        return false;
    }
    std::optional<std::string> error;
    try {
        error = WriteSurveyFile(target, survey_, settings_);
    } catch (const std::bad_alloc&) {
        std::cerr << "quzerin: " << path.toStdString() << ": out of memory; nothing is saved\n";
        error = "out of memory";
    }
    if (error) {
        keepReferences();
        dialogs_->ShowError(this, Caption(),
                            "ファイル " + path + " を保存できません。\n\n" + JapaneseReason(*error));
        return false;
    }
    if (strataUnnamed) {
        dialogs_->ShowWarning(this, Caption(),
                              "地層区分は保存されませんでした。\n\n" + QString::fromStdString(*strataUnnamed));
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
    if (!MayDropRowsBelowGap()) return;
    if (!WriteTo(QString::fromStdString(survey_.surveyPath))) return;
    history_->MarkSaved();
    ShowChangeState();
    recentFiles_.Add(survey_.surveyPath);
}

void QZRmain::SaveAs() {
    TakeScaleFromBox();
    CommitPendingEdits();
    if (!MayDropRowsBelowGap()) return;
    QString proposed = survey_.surveyPath.empty()
                           ? SurveyFolder(survey_)
                           : QString::fromStdString(Utf8FromPath(NativePath(survey_.surveyPath)));
    // An imported survey is proposed under its boring name beside the file it came from.
    if (survey_.surveyPath.empty() && !importedFrom_.isEmpty() && !survey_.bvno.empty())
        proposed = QDir(QFileInfo(importedFrom_).absolutePath()).filePath(QString::fromStdString(survey_.bvno) + ".GWA");
    const auto chosen =
        dialogs_->SaveFileName(this, "名前を付けて保存", QString::fromUtf8(kSurveyFilter), proposed);
    if (!chosen || !WriteTo(*chosen)) return;
    // The test folders may have been rewritten for the new folder; the boxes
    // store what they show, so they show the survey's references again.
    AqtPath_->setText(QString::fromStdString(survey_.AqtPath));
    JFTpath_->setText(QString::fromStdString(survey_.JFTpath));
    survey_.surveyPath = survey_.surveyTitle = chosen->toStdString();
    history_->MarkSaved();
    ShowTitle();
    recentFiles_.Add(survey_.surveyPath);
}

void QZRmain::InsertRow() { table_->InsertRow(); }
void QZRmain::DeleteRow() { table_->DeleteRow(); }

void QZRmain::closeEvent(QCloseEvent* event) {
    // A cell or field being typed in is left first, so that its edit is in
    // the survey before the question and no slot runs on a window on its way out.
    QWidget* focused = focusWidget();
    if (focused) focused->clearFocus();
    CommitPendingEdits();
    if (!MayDiscard(kExitQuestion)) {
        if (focused) focused->setFocus(Qt::OtherFocusReason);
        event->ignore();
        return;
    }
    WriteSettingsAtExit();
    recovery_->Remove();
    if (help_) help_->close();
    event->accept();
}

}  // namespace qz
