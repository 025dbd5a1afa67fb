/*
 * Asks the CUPS client library about a queue when QUZERIN_HAVE_CUPS is defined; otherwise each
 * query is a stub that reports no trays, no refusal and no error. Trays come from a temporary copy
 * of the queue's PPD. Refusal comes from the destination's printer-is-accepting-jobs option. The
 * submission result comes from the status CUPS keeps for the calling thread's last request.
 */
#include "render/cups_queue.h"

#ifdef QUZERIN_HAVE_CUPS
#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>
#endif

namespace qz {

#ifdef QUZERIN_HAVE_CUPS

// The tray choices live only in the queue's PPD; the PPD interface is the one
// every CUPS queue (driverless ones included) still offers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
QueueTrays QueryQueueTrays(const std::string& queue) {
    QueueTrays trays;
    // cupsGetPPD downloads a temporary copy of the PPD; when there is no file, the queue has no
    // trays.
    const char* file = cupsGetPPD(queue.c_str());
    if (!file) return trays;
    std::string path = file;
    if (ppd_file_t* ppd = ppdOpenFile(path.c_str())) {
        // Marking the defaults is what lets ppdFindMarkedChoice below report the queue's default
        // tray.
        ppdMarkDefaults(ppd);
        if (ppd_option_t* slot = ppdFindOption(ppd, "InputSlot")) {
            for (int i = 0; i < slot->num_choices; ++i) trays.keywords.push_back(slot->choices[i].choice);
            if (ppd_choice_t* marked = ppdFindMarkedChoice(ppd, "InputSlot")) trays.defaultKeyword = marked->choice;
        }
        ppdClose(ppd);
    }
    // The temporary copy is removed whether or not it could be opened.
    unlink(path.c_str());
    return trays;
}
#pragma GCC diagnostic pop

std::optional<std::string> QueueRefusesJobs(const std::string& queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (!dest) return "the printer " + queue + " does not exist";
    std::optional<std::string> reason;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" refuses; a missing option counts as accepting.
    if (accepting && std::string(accepting) == "false") reason = "the printer " + queue + " does not accept jobs";
    cupsFreeDests(1, dest);
    return reason;
}

std::optional<std::string> LastSubmissionError() {
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
    const char* text = cupsLastErrorString();
    return std::string("the printer refused the job: ") + (text ? text : "unknown error");
}

#else

QueueTrays QueryQueueTrays(const std::string&) { return {}; }
std::optional<std::string> QueueRefusesJobs(const std::string&) { return std::nullopt; }
std::optional<std::string> LastSubmissionError() { return std::nullopt; }

#endif

}  // namespace qz
