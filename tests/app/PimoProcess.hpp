#pragma once
// Runs the `pimo` executable from tests: to its end with its output, or in the background.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace pimo::test {

struct Finished {
    int code = -1;  // exit code, or -1 when the process did not exit by itself
    std::string output;
};

// Runs pimo with `args` (each passed as it is) to its end, with its standard output and error.
inline Finished RunPimo(const std::vector<std::string>& args) {
    std::string command = PIMO_BINARY;
    for (const std::string& arg : args) command += " '" + arg + "'";  // the tests' arguments hold no quote
    command += " 2>&1";
    Finished finished;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return finished;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) finished.output.append(buffer, got);
    const int status = ::pclose(pipe);
    finished.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

// Writes an input script that taps Play at 11 s, then swipes left, right, up and
// down in turn every half second from 12 s until `until` (the first-run tutorial's run).
inline void WriteSwipeScript(const std::string& file, double until) {
    std::ofstream out(file);
    out << "11 tap StartButton\n";
    const char* swipes[] = {"left", "right", "up", "down"};
    int i = 0;
    for (double t = 12.0; t < until; t += 0.5) out << t << " swipe " << swipes[i++ % 4] << "\n";
}

// A pimo running in the background; killed if the test leaves it running.
class Background {
public:
    explicit Background(const std::vector<std::string>& args) {
        std::vector<std::string> all = {PIMO_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (::posix_spawn(&m_pid, PIMO_BINARY, &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        ::posix_spawn_file_actions_destroy(&actions);
    }
    ~Background() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool started() const { return m_pid > 0; }
    // Sends `signal` and waits for the end: the exit code, or -1 when the signal killed it.
    int StopWith(int signal) {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
};

}  // namespace pimo::test
