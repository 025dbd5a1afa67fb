#include "app/help/help_window.h"
#include "app/help/usage_text_folders.h"

#include "common/cp932.h"
#include "common/text_file.h"
#include "platform/path_text.h"
#include "settings/settings_folder.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

namespace qz {

namespace {

// Folders are searched as the platform it was written for would: the name's
// case does not matter.
std::optional<std::filesystem::path> FindUsageText(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (QString::fromStdString(Utf8FromPath(entry.path().filename())).compare(kUsageTextFile, Qt::CaseInsensitive) == 0 &&
            entry.is_regular_file(ec))
            return entry.path();
    }
    return std::nullopt;
}

// Usage texts are written in Shift-JIS; one saved as UTF-8 is taken as it is.
std::optional<std::string> ReadUsageText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError()) return Cp932ToUtf8(text);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace

QString FrmHelp::UsageText(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        auto path = FindUsageText(folder);
        if (!path) continue;
        auto text = ReadUsageText(*path);
        if (!text) continue;
        QString shown;
        for (const std::string& line : SplitLines(*text)) shown += QString::fromStdString(line) + "\n";
        return shown;
    }
    // Without the file the user is told where the program looks for it, folder by folder.
    QString notice = QStringLiteral("QZRreadme.txtファイルがありません。\n"
                                    "次のいずれかのフォルダにqzrreadme.txtファイルをコピーしてください。");
    for (const auto& folder : folders) notice += "\n  " + QString::fromStdString(Utf8FromPath(folder));
    return notice;
}

std::vector<std::filesystem::path> FrmHelp::UsageTextFolders(const std::filesystem::path& settingsFolder) {
    const std::filesystem::path program = ProgramFolder();
    std::vector<std::filesystem::path> folders{settingsFolder, program, program.parent_path() / "share" / "quzerin"};
    for (auto& folder : BuiltInUsageTextFolders()) folders.push_back(std::move(folder));
    return folders;
}

FrmHelp::FrmHelp(const std::vector<std::filesystem::path>& folders, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("FrmHelp");
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + "の使用方法");
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    TxbHelpStr_ = new QPlainTextEdit(this);
    TxbHelpStr_->setObjectName("TxbHelpStr");
    TxbHelpStr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxbHelpStr_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The usage text lines its columns up with blanks, Japanese and Latin
    // mixed: in IPA Gothic a Japanese character is exactly two Latin cells.
    QFont fixed(QStringLiteral("IPAGothic"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    fixed.setPointSize(10);
    TxbHelpStr_->setFont(fixed);
    TxbHelpStr_->setPlainText(UsageText(folders));
    column->addWidget(TxbHelpStr_);
    auto* close = new QPushButton("閉じる(&Q)", this);
    close->setObjectName("Command1");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    column->addWidget(close, 0, Qt::AlignRight);
    setFixedSize(720, 600);
}

}  // namespace qz
