#pragma once
// What Qt's printer support does not tell about a CUPS queue: its paper
// trays, whether it accepts jobs, and how the last job submission went.
// Without CUPS every query answers "nothing known".
#include <optional>
#include <string>
#include <vector>

namespace qz {

struct QueueTrays {
    std::vector<std::string> keywords;   // the queue's InputSlot choices
    std::string defaultKeyword;          // empty when the queue has no tray choice
};

QueueTrays QueryQueueTrays(const std::string& queue);

// The reason why `queue` would refuse a job now, nothing when it takes jobs.
std::optional<std::string> QueueRefusesJobs(const std::string& queue);

// The reason why the job submitted last from this thread failed, nothing when
// it was accepted.
std::optional<std::string> LastSubmissionError();

}  // namespace qz
