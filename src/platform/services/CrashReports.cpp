/*
 * Writes a report file when a fatal signal arrives and uploads reports left by earlier runs.
 * Initialize prepares the path and heading, installs the signal handler and lists the waiting
 * reports. Poll, called repeatedly, then sends them one at a time. A simulated reporter only notes
 * its initialization in the journal.
 */
#include "platform/services/CrashReports.h"

#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Journal.h"
#include "platform/services/WebRequest.h"

// A browser's page has no signals: a fault there ends the page's script.
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define WATTMOOR_CATCHES_SIGNALS 1
#endif
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

namespace wm {
namespace {

constexpr std::string_view reportSuffix = ".crash";
constexpr int uploadTimeoutSeconds = 20;

struct FatalSignal {
    int number;
    std::string_view line;
};

constexpr FatalSignal fatalSignals[] = {{SIGSEGV, "signal: SIGSEGV\n"}, {SIGABRT, "signal: SIGABRT\n"},
    {SIGFPE, "signal: SIGFPE\n"}, {SIGILL, "signal: SIGILL\n"}, {SIGBUS, "signal: SIGBUS\n"}};

// A signal handler may not allocate, so all it writes is made ready beforehand.
std::string reportPath;
std::string reportHeading;

#ifdef WATTMOOR_CATCHES_SIGNALS
constexpr int deepestBacktrace = 64;
// Static, since the handler needs memory that is still usable when the thread's ordinary stack has
// run out.
char handlerStack[1 << 16];

void WriteText(int file, std::string_view text) {
    [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

void OnFatalSignal(int number) {
    const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
        WriteText(file, reportHeading);
        for (const FatalSignal& signal : fatalSignals) {
            if (signal.number == number) {
                WriteText(file, signal.line);
            }
        }
        WriteText(file, "backtrace:\n");
        void* frames[deepestBacktrace];
        // This variant writes straight to the file descriptor, whereas backtrace_symbols would
        // allocate its result.
        backtrace_symbols_fd(frames, backtrace(frames, deepestBacktrace), file);
        close(file);
    }
    // SA_RESETHAND has already put the default action back, so raising the signal again ends the
    // process by that same signal instead of entering this handler twice. The signal is blocked
    // while the handler runs and takes effect when it returns.
    std::raise(number);
}

void CatchFatalSignals() {
    // The first backtrace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // On a stack of its own the handler also survives a stack overflow.
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
    for (const FatalSignal& signal : fatalSignals) {
        sigaction(signal.number, &action, nullptr);
    }
}
#else
void CatchFatalSignals() {}
#endif

}  // namespace

CrashReporter::CrashReporter(bool simulated) : simulated_(simulated) {}

CrashReporter::~CrashReporter() {
    // Puts the default actions back only where Initialize went past its simulated check; otherwise
    // the process's signal actions were not touched.
    if (isInitialized_ && !simulated_) {
        for (const FatalSignal& signal : fatalSignals) {
            std::signal(signal.number, SIG_DFL);
        }
    }
}

void CrashReporter::Initialize(const CrashReportSettings& settings) {
    if (isInitialized_) {
        return;
    }
    // Set before the simulated check, so a repeated call is ignored in that mode too and the
    // journal gets one entry.
    isInitialized_ = true;
    NoteInJournal("crashes", "initialize", settings.databaseFolder);
    if (simulated_) {
        return;
    }

    CreateFolder(settings.databaseFolder);
    const TimeStamp now = Clock().UtcNow();
    reportPath = settings.databaseFolder + "/" + now.Format(StampForm::ShareName) + std::string(reportSuffix);
    reportHeading = "started: " + now.Format(StampForm::RoundTrip) + "\n";
    for (const auto& [name, value] : settings.attributes) {
        reportHeading.append(name).append(": ").append(value).append("\n");
    }
    // Comes after the path and heading are complete, because from here on a signal may read them
    // at any moment.
    CatchFatalSignals();

    endpoint_ = settings.endpoint;
    // Without an endpoint the list stays empty, so Poll does nothing and the reports remain in the
    // folder.
    if (!endpoint_.empty()) {
        // This run's own report is created only by the handler, so the list holds what was there
        // before.
        unsent_ = ListFiles(settings.databaseFolder);
        std::erase_if(unsent_, [](const std::string& file) { return !file.ends_with(reportSuffix); });
    }
}

void CrashReporter::Poll() {
    if (unsent_.empty()) {
        return;
    }
    if (!upload_) {
        // The last entry stays in the list while its upload runs, so the answer below still
        // belongs to that file.
        upload_ = std::make_unique<WebRequest>(endpoint_, uploadTimeoutSeconds, ReadFile(unsent_.back()).value_or(""));
    }
    if (const std::optional<bool> accepted = upload_->Poll()) {
        // A report that was not accepted stays for the next start.
        if (*accepted) {
            DeleteFile(unsent_.back());
        }
        // Removed from the list whether accepted or not, so one refused report does not hold up
        // the rest and each is tried once per run. Dropping the request lets the next call begin
        // the next file.
        unsent_.pop_back();
        upload_.reset();
    }
}

}  // namespace wm
