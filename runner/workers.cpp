// Worker processes over the profiles of a batch.
#include "runner/workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "session/depfiles.h"

namespace runner {

namespace {

// What a worker sends back, ahead of its text and its message.
struct Reply {
  int solutions;
  size_t textlen;
  size_t errlen;
};

bool writeall(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t k = ::write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

// The worker: one profile, its reply on fd, then the end of the process.
[[noreturn]] void worker(const Plan& plan, size_t index, int fd) {
  const std::string& path = plan.paths[index];
  Outcome o;
  char* text = nullptr;
  size_t textlen = 0;
  if (!plan.outdir.empty()) {
    std::string depname = outname(plan.outdir, path, ".dep");
    std::string logname = outname(plan.outdir, path, ".log");
    std::FILE* dep = std::fopen(depname.c_str(), "w");
    std::FILE* log = std::fopen(logname.c_str(), "w");
    if (dep == nullptr || log == nullptr || !putdepheader(dep)) {
      o.error = path + ": cannot write " + (dep == nullptr ? depname : logname);
    } else {
      o = runprofile(path.c_str(), plan.batch, dep, log, false);
    }
    if ((dep != nullptr && std::fclose(dep) != 0) || (log != nullptr && std::fclose(log) != 0))
      if (o.error.empty()) o.error = path + ": cannot write its output files";
    // A profile that could not be read leaves no files that look like runs.
    if (!o.loaded) {
      std::remove(depname.c_str());
      std::remove(logname.c_str());
    }
  } else {
    std::FILE* dep = open_memstream(&text, &textlen);
    if (dep == nullptr) {
      o.error = path + ": no memory for its records";
    } else {
      o = runprofile(path.c_str(), plan.batch, dep, nullptr, true);
      std::fclose(dep);
    }
  }
  Reply r{o.solutions, textlen, o.error.size()};
  bool ok = writeall(fd, reinterpret_cast<const char*>(&r), sizeof r) &&
            writeall(fd, text, textlen) && writeall(fd, o.error.data(), o.error.size());
  ::close(fd);
  std::_Exit(ok ? 0 : 3);
}

struct Slot {
  pid_t pid = -1;
  int fd = -1;
  size_t index = 0;
  std::string data;  // what the worker sent so far
  bool ready = false;
  int solutions = 0;
  std::string text, error;
};

// Ends one worker whose pipe has closed: its reply, or why there is none.
void finish(Slot& s, const Plan& plan) {
  int status = 0;
  while (::waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string& path = plan.paths[s.index];
  Reply r{};
  if (s.data.size() >= sizeof r) std::memcpy(&r, s.data.data(), sizeof r);
  if (WIFSIGNALED(status)) {
    s.error = path + ": the worker ended on signal " + std::to_string(WTERMSIG(status)) +
              " (" + strsignal(WTERMSIG(status)) + ")";
  } else if (s.data.size() < sizeof r || s.data.size() != sizeof r + r.textlen + r.errlen) {
    s.error = path + ": the worker ended without its records";
  } else {
    s.solutions = r.solutions;
    s.text = s.data.substr(sizeof r, r.textlen);
    s.error = s.data.substr(sizeof r + r.textlen, r.errlen);
  }
  s.data.clear();
  s.data.shrink_to_fit();
  s.ready = true;
  s.pid = -1;
}

class Progress {
 public:
  Progress(bool on, size_t total) : on_(on), total_(total), start_(clock::now()) {}
  void show(size_t done, long solutions) {
    if (!on_) return;
    double elapsed = std::chrono::duration<double>(clock::now() - start_).count();
    constexpr int width = 30;
    int bar = total_ > 0 ? static_cast<int>(width * done / total_) : width;
    char line[160];
    int n = std::snprintf(line, sizeof line, "\r[");
    for (int i = 0; i < width; ++i) line[n++] = i < bar ? '#' : '.';
    n += std::snprintf(line + n, sizeof line - n, "] %zu/%zu profiles, %ld solutions", done,
                       total_, solutions);
    if (done > 0 && done < total_) {
      long left = static_cast<long>(elapsed / static_cast<double>(done) *
                                    static_cast<double>(total_ - done) + 0.5);
      n += std::snprintf(line + n, sizeof line - n, ", %ld:%02ld left", left / 60, left % 60);
    }
    std::snprintf(line + n, sizeof line - n, "\033[K");
    std::fputs(line, stderr);
    std::fflush(stderr);
  }
  // Clears the bar before a message line.
  void clear() {
    if (on_) std::fputs("\r\033[K", stderr);
  }
  void end() {
    if (on_) std::fputc('\n', stderr);
  }

 private:
  using clock = std::chrono::steady_clock;
  bool on_;
  size_t total_;
  clock::time_point start_;
};

}  // namespace

std::string outname(const std::string& outdir, const std::string& path, const char* ext) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return outdir + "/" + base + ext;
}

int runall(const Plan& plan) {
  const size_t total = plan.paths.size();
  const int jobs = plan.jobs < 1 ? 1 : plan.jobs;
  // Finished outputs wait here until every earlier one has been written;
  // profiles start only inside this window, so memory stays bounded
  // whatever the number of profiles.
  const size_t window = 4 * static_cast<size_t>(jobs);
  std::vector<Slot> ring(window);
  size_t started = 0, emitted = 0;
  int running = 0, failed = 0;
  long solutions = 0;
  Progress bar(plan.progress, total);
  bar.show(0, 0);
  std::signal(SIGPIPE, SIG_IGN);
  std::fflush(stdout);
  std::fflush(stderr);

  while (emitted < total) {
    while (running < jobs && started < total && started < emitted + window) {
      Slot& s = ring[started % window];
      s = Slot{};
      s.index = started;
      int fds[2];
      if (::pipe(fds) != 0) {
        s.error = plan.paths[started] + ": no pipe for a worker: " + std::strerror(errno);
        s.ready = true;
        ++started;
        continue;
      }
      pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        for (const Slot& o : ring)
          if (o.fd >= 0) ::close(o.fd);
        worker(plan, started, fds[1]);
      }
      ::close(fds[1]);
      if (pid < 0) {
        ::close(fds[0]);
        s.error = plan.paths[started] + ": no worker process: " + std::strerror(errno);
        s.ready = true;
      } else {
        s.pid = pid;
        s.fd = fds[0];
        ++running;
      }
      ++started;
    }

    // Read from every running worker until one finishes.
    std::vector<pollfd> fds;
    std::vector<Slot*> who;
    for (Slot& s : ring)
      if (s.fd >= 0) {
        fds.push_back({s.fd, POLLIN, 0});
        who.push_back(&s);
      }
    if (!fds.empty()) {
      if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
      for (size_t k = 0; k < fds.size(); ++k) {
        if ((fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        Slot& s = *who[k];
        char buf[65536];
        ssize_t n = ::read(s.fd, buf, sizeof buf);
        if (n > 0) {
          s.data.append(buf, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          ::close(s.fd);
          s.fd = -1;
          finish(s, plan);
          --running;
        }
      }
    }

    // Hand on every output that is next in order.
    while (emitted < total && ring[emitted % window].ready) {
      Slot& s = ring[emitted % window];
      if (!s.text.empty()) std::fwrite(s.text.data(), 1, s.text.size(), stdout);
      solutions += s.solutions;
      if (!s.error.empty()) {
        ++failed;
        bar.clear();
        std::fprintf(stderr, "quarne-depth: %s\n", s.error.c_str());
      }
      s = Slot{};
      ++emitted;
      bar.show(emitted, solutions);
    }
    std::fflush(stdout);
  }
  bar.end();
  return failed;
}

}  // namespace runner
