// The print queue's module (queue.so): one job sent to a CUPS scheduler through libcups.
// Loaded at the first job.
#pragma once
#include <string>
#include <vector>

namespace tavlor {

// A queue a report goes to: cups:QUEUE takes the report's PDF, cups-raw:QUEUE its printer
// bytes as they are. An empty name is the user's default destination (lpstat -d, lpoptions).
struct PrintQueueChoice {
    std::string name;
    bool raw = false;
};

// What came of one submission.
struct QueueJob {
    bool taken = false;
    std::string queue;   // the queue's name; the default destination's own once it is found
    int number = 0;      // the job's number on the queue
    std::string reason;  // why the queue did not take it, in CUPS's words where it gave some
    // Asked once the queue has the job: why it will not print yet, a line for a stopped
    // queue and one for a held job, each with the queue's own reason; none while it prints.
    std::vector<std::string> waiting;
};

struct QueueModule {
    // Sends the file as one job named job_name to the scheduler CUPS's own settings name
    // (CUPS_SERVER, client.conf) and waits for its answer, giving up after give_up_seconds.
    QueueJob (*submit)(const PrintQueueChoice& queue, const std::string& file, const std::string& job_name,
                       double give_up_seconds);
};

}  // namespace tavlor
