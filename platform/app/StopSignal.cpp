/*
 * Records the signal number in a flag that callers poll, leaving all real work outside the
 * handler.
 */
#include "platform/app/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t gReceived = 0;

void Note(int signal) { gReceived = signal; }

}  // namespace

void StopSignal::Catch() {
    gReceived = 0;
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes interrupted system calls where possible, and SA_RESETHAND restores the
    // default action once a signal is delivered.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal::Received() { return gReceived; }

}  // namespace platform
