/*
 * Passes links and files to an external program as its single argument, or to the page in a
 * browser. OpenLink and Share check a request and note it in the journal before anything is
 * started. On the desktop, Launch records each child process and Poll has to be called from time
 * to time to collect those that ended.
 */
#include "platform/services/Opener.h"

#include "platform/services/Files.h"
#include "platform/services/Journal.h"
#include "platform/services/Log.h"
#include "platform/services/Page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <utility>

namespace wm {

SystemOpener::SystemOpener(std::string program) : program_(std::move(program)) {}

void SystemOpener::OpenLink(const std::string& url) {
    if (url.empty()) {
        return;
    }
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        LogWarning("Not opening " + url + ": it is neither a web nor a mail link");
        return;
    }
    NoteInJournal("links", "open", url);
    Launch(url);
}

void SystemOpener::Share(const ShareRequest& request) {
    // Only an absolute path cannot be mistaken for an option or a link.
    if (!request.file.starts_with('/') || !FileExists(request.file)) {
        LogWarning("Nothing to share at " + request.file);
        return;
    }
    NoteInJournal("sharing", "share", request.file + " | " + request.subject + " | " + request.text);
    if (page::isBrowser) return page::Share(request.file, request.subject, request.text);
    Launch(request.file);
}

#ifdef __EMSCRIPTEN__
// In the browser a link opens in a new tab; a file is shared through the page, before it comes here.
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

void SystemOpener::Poll() {}

void SystemOpener::Launch(std::string argument) {
    if (!program_.empty()) OpenInNewTab(argument.c_str());
}
#else
void SystemOpener::Poll() {
    // waitpid gives 0 while the child still runs, its id once it has ended and -1 if there is
    // nothing to wait for; the last two drop the entry. An ended child stays a zombie until this
    // call.
    std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void SystemOpener::Launch(std::string argument) {
    if (program_.empty()) {
        return;
    }
    // The spawn call wants writable strings and a null pointer at the end, which is why `argument`
    // is taken by value.
    char* arguments[] = {program_.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments, environ) == 0) {
        children_.push_back(child);
    } else {
        LogWarning("Cannot run " + program_ + " to open " + argument);
    }
}
#endif

}  // namespace wm
