/*
 * Runs a CUPS daemon of the test's own from a temporary folder, so that printing tests reach PDF
 * queues and not the machine's printers. The constructor checks the needed programs and write
 * access to the cups-pdf folder, writes cupsd's two configuration files, starts cupsd in the
 * foreground, waits for its socket and then points CUPS_SERVER and libcups at that socket. Any
 * failed step stores a reason in failure_ and returns early, so every later step is left undone.
 * AddPdfQueue writes a per-queue cups-pdf configuration and registers the queue through lpadmin.
 * WaitForPdfs polls the output folder and lpstat. The destructor removes the queue configurations,
 * stops the daemon, clears the server setting and deletes the folder.
 */
#include "private_cups.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#if __has_include(<cups/cups.h>)
#include <cups/cups.h>
#define QUZERIN_TEST_HAS_CUPS 1
#endif

namespace qz::testing {
namespace {

// Each of these three paths must exist, or the constructor stops with a reason.
const char* kDaemon = "/usr/sbin/cupsd";
const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
// cups-pdf reads the configuration of a queue named by its device URI from here.
const char* kPdfConfigFolder = "/etc/cups";

// Creates or truncates the file. Write errors are not reported.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

}  // namespace

PrivateCups::PrivateCups() {
    for (const char* needed : {kDaemon, kPdfBackend, kPdfPpd}) {
        if (!std::filesystem::exists(needed)) {
            failure_ = QString("%1 is not installed").arg(needed);
            return;
        }
    }
    // AddPdfQueue writes each queue's cups-pdf configuration into this folder.
    if (access(kPdfConfigFolder, W_OK) != 0) {
        failure_ = QString("%1 is not writable").arg(kPdfConfigFolder);
        return;
    }
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the folder actually created.
    char pattern[] = "/tmp/quzerin-cups-XXXXXX";
    if (!mkdtemp(pattern)) {
        failure_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    // The daemon's filters run as user lp and must reach the spool.
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log", "out", "pdfspool"})
        std::filesystem::create_directories(folder_ / sub);
    std::string root = folder_.string();
    WriteFile(folder_ / "conf/cups-files.conf",
              "ServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nTempDir " + root +
                  "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                  "/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nAccessLog " + root +
                  "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root +
                  "/log/page_log\nSystemGroup root\nUser lp\nGroup lp\n");
    WriteFile(folder_ / "conf/cupsd.conf",
              "Listen " + root + "/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\n"
              "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");

    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground as this QProcess's child, so the destructor can terminate
    // it. -c and -s name the two files written above.
    daemon_->start(kDaemon, {"-f", "-c", QString::fromStdString(root + "/conf/cupsd.conf"), "-s",
                             QString::fromStdString(root + "/conf/cups-files.conf")});
    if (!daemon_->waitForStarted(5000)) {
        failure_ = "cupsd does not start";
        return;
    }
    // Polls up to 100 times at 100 ms, about 10 seconds, for the socket to appear.
    for (int i = 0; i < 100 && !std::filesystem::exists(folder_ / "cups.sock"); ++i) QTest::qWait(100);
    if (!std::filesystem::exists(folder_ / "cups.sock") || daemon_->state() != QProcess::Running) {
        failure_ = "cupsd did not open its socket";
        return;
    }
    // Everything in this process, Qt's printer support included, and every
    // program started from it now talks to this daemon.
    setenv("CUPS_SERVER", socket().toUtf8().constData(), 1);
#ifdef QUZERIN_TEST_HAS_CUPS
    // Sets libcups' default server in this process directly, besides the environment variable.
    cupsSetServer(socket().toUtf8().constData());
#endif
}

PrivateCups::~PrivateCups() {
    // Removes the configuration of every queue recorded, including those whose lpadmin failed.
    for (const QString& queue : queues_)
        std::filesystem::remove(std::filesystem::path(kPdfConfigFolder) / ("cups-pdf-" + queue.toStdString() + ".conf"));
    if (daemon_ && daemon_->state() == QProcess::Running) {
        daemon_->terminate();
        if (!daemon_->waitForFinished(5000)) daemon_->kill();
        daemon_->waitForFinished(2000);
    }
    // Clears the server setting whenever the constructor succeeded or got as far as creating the
    // daemon process.
    if (failure_.isEmpty() || daemon_) {
        unsetenv("CUPS_SERVER");
#ifdef QUZERIN_TEST_HAS_CUPS
        cupsSetServer(nullptr);
#endif
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

QString PrivateCups::socket() const { return QString::fromStdString((folder_ / "cups.sock").string()); }

bool PrivateCups::Run(const QString& program, const QStringList& arguments, QString* output) const {
    QProcess process;
    process.start(program, arguments);
    // Gives up after 30 seconds and returns false without filling output.
    if (!process.waitForFinished(30000)) return false;
    if (output) *output = QString::fromUtf8(process.readAll());
    // Success needs a normal exit with code 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PrivateCups::AddPdfQueue(const QString& suffix) {
    // The process id keeps the /etc/cups files of test processes running at the same time apart.
    // For example, pid 4321 with suffix "A" gives "quzerin4321A".
    QString name = QString("quzerin%1%2").arg(getpid()).arg(suffix);
    std::string out = (folder_ / "out").string();
    WriteFile(std::filesystem::path(kPdfConfigFolder) / ("cups-pdf-" + name.toStdString() + ".conf"),
              "Out " + out + "\nAnonDirName " + out + "\nSpool " + (folder_ / "pdfspool").string() +
                  "\nUserUMask 0000\nLabel 0\nGrp root\n");
    // The name is recorded before lpadmin runs, so the destructor removes the configuration file
    // even if registration fails.
    queues_ << name;
    // -E enables the queue and lets it accept jobs. The device URI names the queue, and cups-pdf
    // reads that queue's configuration.
    if (!Run("lpadmin", {"-h", socket(), "-p", name, "-E", "-v", "cups-pdf:/" + name, "-P", kPdfPpd})) return {};
    return name;
}

bool PrivateCups::RejectJobs(const QString& queue) {
    return Run("cupsreject", {"-h", socket(), queue});
}

QStringList PrivateCups::WaitForPdfs(int count, int seconds) const {
    QDir out(QString::fromStdString((folder_ / "out").string()));
    QStringList pdfs;
    // Tries seconds*10+1 times at 100 ms, so 5 seconds gives 51 tries. Fewer files than count are
    // returned as found.
    for (int i = 0; i <= seconds * 10; ++i) {
        pdfs = out.entryList({"*.pdf"}, QDir::Files);
        if (pdfs.size() >= count) break;
        QTest::qWait(100);
    }
    // cups-pdf writes the file while the job runs: wait until the queues are idle.
    for (int i = 0; i <= seconds * 10; ++i) {
        QString jobs;
        // An empty lpstat -o listing means that no job is still pending.
        if (Run("lpstat", {"-h", socket(), "-o"}, &jobs) && jobs.trimmed().isEmpty()) break;
        QTest::qWait(100);
    }
    // Turns the bare file names into full paths in the output folder.
    for (QString& pdf : pdfs) pdf = out.filePath(pdf);
    return pdfs;
}

}  // namespace qz::testing
