// Starts two programs alternately and reports, for each, the median time from process start to
// its first finished paint and the median peak resident memory, and the ratios of the first
// to the second.
//   startup-bench RUNS PROGRAM PROGRAM
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms;
    double rssMiB;
};

bool RunOnce(const char* program, Sample& out) {
    timespec t0{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const std::string stamp =
        "MARIVO_PROBE_T0=" + std::to_string(t0.tv_sec * 1000000000LL + t0.tv_nsec);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(const_cast<char*>(stamp.c_str()));
    env.push_back(nullptr);

    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        return false;
    }
    std::string text;
    char buf[64];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return false;
    out.ms = std::atoll(text.c_str()) / 1e6;
    out.rssMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: startup-bench RUNS PROGRAM PROGRAM\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    std::vector<double> ms[2], rss[2];
    for (int r = 0; r < runs; ++r) {
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!RunOnce(programs[p], s)) {
                std::fprintf(stderr, "startup-bench: %s failed\n", programs[p]);
                return 1;
            }
            ms[p].push_back(s.ms);
            rss[p].push_back(s.rssMiB);
        }
    }
    double medMs[2], medRss[2];
    for (int p = 0; p < 2; ++p) {
        medMs[p] = Median(ms[p]);
        medRss[p] = Median(rss[p]);
        std::printf("%-40s first paint %7.1f ms   peak RSS %6.1f MiB   (median of %d)\n",
                    programs[p], medMs[p], medRss[p], runs);
    }
    std::printf("ratio start-up %.2f   ratio peak memory %.2f\n", medMs[0] / medMs[1],
                medRss[0] / medRss[1]);
    return 0;
}
