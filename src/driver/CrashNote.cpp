/*
 * Keeps a short text ready in static memory and prints it when a fatal signal arrives.
 * setCrashNote replaces the text as the run moves on, and the handler set by installCrashNote
 * reads it, then lets the signal end the process.
 */
#include "driver/CrashNote.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace bc {

namespace {

constexpr std::size_t kNoteSize = 512;
char note[kNoteSize];
volatile sig_atomic_t noteLength = 0;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// write may take fewer bytes than asked, so the rest is retried; an error or a zero result ends
// the attempt.
void writeAll(const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

// The signal stays blocked while its handler runs, so the one raised at the end takes effect on
// return.
void onFatalSignal(int signal) {
    const char* name = signal == SIGSEGV ? "SIGSEGV"
                       : signal == SIGBUS ? "SIGBUS"
                       : signal == SIGFPE ? "SIGFPE"
                       : signal == SIGILL ? "SIGILL"
                                          : "SIGABRT";
    writeAll(note, static_cast<std::size_t>(noteLength));
    writeAll(": the game crashed (", 20);
    writeAll(name, std::strlen(name));
    writeAll(")\n", 2);
    // The default action ends the process with the signal's status.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void installCrashNote() {
    for (int signal : kFatalSignals) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

void setCrashNote(std::string_view text) {
    noteLength = 0;
    // Text past 512 bytes is cut, and no terminator is stored because the handler goes by
    // noteLength.
    const std::size_t size = std::min(text.size(), kNoteSize);
    std::memcpy(note, text.data(), size);
    noteLength = static_cast<sig_atomic_t>(size);
}

}  // namespace bc
