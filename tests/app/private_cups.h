#pragma once
// A CUPS daemon of the test's own, with its configuration, spool and socket
// in a temporary folder, and PDF queues (cups-pdf) that write into that
// folder. Tests skip when the daemon cannot be started here.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>

class QProcess;

namespace qz::testing {

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the daemon runs; otherwise why it does not.
    const QString& failure() const { return failure_; }

    // Adds a PDF queue; returns its name, empty on failure.
    QString AddPdfQueue(const QString& suffix);
    // Makes a queue refuse new jobs.
    bool RejectJobs(const QString& queue);

    const std::filesystem::path& folder() const { return folder_; }
    QString socket() const;
    // The PDF files written so far, waiting up to `seconds` for at least `count`.
    QStringList WaitForPdfs(int count, int seconds) const;

private:
    bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    std::filesystem::path folder_;
    std::unique_ptr<QProcess> daemon_;
    QStringList queues_;
    QString failure_;
};

}  // namespace qz::testing
