/*
 * Checks the crash note by crashing a real process: a forked child installs the handler, sets its
 * note and raises a signal, while the test process reads the child's output from a pipe and then
 * its wait status.
 */
#include "driver/CrashNote.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace bc {
namespace {

struct Ended {
    std::string printed;
    int signal = 0;
};

// A child process sets the note and dies of `signal`; what it printed on
// its standard output and how it ended come back.
Ended crashWith(int signal, const std::string& text) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        installCrashNote();
        setCrashNote(text);
        ::raise(signal);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Ended ended;
    char buffer[256];
    // Ends when read returns 0, which needs each write end closed; that is why this process closes
    // its own first. Reading before waitpid keeps a full pipe from blocking the child.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) ended.printed.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
    return ended;
}

TEST(CrashNote, ACrashNamesWhatRanAndStillEndsWithTheSignal) {
    const Ended segv = crashWith(SIGSEGV, "s.scn:12: call GameManager.StartFunction");
    EXPECT_EQ(segv.printed, "s.scn:12: call GameManager.StartFunction: the game crashed (SIGSEGV)\n");
    EXPECT_EQ(segv.signal, SIGSEGV);
    // A note of 2000 characters is cut to its first 512.
    const Ended abort = crashWith(SIGABRT, std::string(2000, 'x'));
    EXPECT_EQ(abort.printed, std::string(512, 'x') + ": the game crashed (SIGABRT)\n");
    EXPECT_EQ(abort.signal, SIGABRT);
}

}  // namespace
}  // namespace bc
