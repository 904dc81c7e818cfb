// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --batch --jobs N: the lines cast by N worker processes.
//
// The ephemeris library keeps its state (open data files, the last
// positions it computed) in the process, so each worker is a process of its
// own with its own Ephelon; nothing of the library is open when they are
// forked. Line k (counting the lines that get an answer from 0) goes to
// worker k mod N and its answer is read back from that worker in turn, so
// the answers come out in input order, each as soon as it and all before it
// are ready. A feeding thread reads the input and hands the lines out while
// the main thread writes the answers; the pipes between them are the only
// buffers, so memory stays flat however long the input is.
//
// Why this cannot lock: a worker answers its lines in the order it got
// them, and the feeder gives line k away only after lines 0..k-1. While the
// main thread waits for the answer to line k, every answer before it has
// been read, so no worker is held up by a full answer pipe unless it holds
// answers after k, which means line k was already handed out.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Batch.h"
#include "Ephelon.h"

namespace tavorin::cli {

namespace {

// A line to a worker: its number, whether it was too long, its length,
// then its bytes. An answer back: whether it was cast, its length, then its
// bytes (one output line with its end).
struct LineHead {
  long long number;
  std::uint32_t size;
  std::uint8_t tooLong;
};
struct AnswerHead {
  std::uint32_t size;
  std::uint8_t cast;
};

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// False at a clean end before the first byte or on a short read.
bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

struct Worker {
  pid_t pid = -1;
  int lines = -1;    // the parent writes lines here
  int answers = -1;  // and reads answers here
};

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The worker's loop: lines in, answers out, until its input ends.
[[noreturn]] void Work(int lines, int answers, const BatchSettings& settings) {
  int status = 0;
  try {
    Ephelon eph;
    std::string text, answer;
    for (LineHead head{}; ReadAll(lines, &head, sizeof head);) {
      text.resize(head.size);
      if (head.size > 0 && !ReadAll(lines, text.data(), head.size)) break;
      answer.clear();
      const bool cast = AnswerBatchLine(head.number, text, head.tooLong != 0, settings, eph, answer);
      const AnswerHead out{static_cast<std::uint32_t>(answer.size()), cast ? std::uint8_t{1} : std::uint8_t{0}};
      if (!WriteAll(answers, &out, sizeof out) || !WriteAll(answers, answer.data(), answer.size())) break;
    }
  } catch (...) {
    status = 3;
  }
  ::_exit(status);
}

// Starts the workers; on failure stops those already started.
bool StartWorkers(std::vector<Worker>& workers, const BatchSettings& settings) {
  for (std::size_t i = 0; i < workers.size(); ++i) {
    int toWorker[2], fromWorker[2];
    if (::pipe(toWorker) != 0) return false;
    if (::pipe(fromWorker) != 0) {
      ::close(toWorker[0]);
      ::close(toWorker[1]);
      return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
      for (int fd : {toWorker[0], toWorker[1], fromWorker[0], fromWorker[1]}) ::close(fd);
      return false;
    }
    if (pid == 0) {
      // The pipes of the workers before this one stay with the parent, so
      // that each worker sees the end of its own input.
      for (std::size_t j = 0; j < i; ++j) {
        CloseFd(workers[j].lines);
        CloseFd(workers[j].answers);
      }
      ::close(toWorker[1]);
      ::close(fromWorker[0]);
      Work(toWorker[0], fromWorker[1], settings);
    }
    ::close(toWorker[0]);
    ::close(fromWorker[1]);
    workers[i] = {pid, toWorker[1], fromWorker[0]};
  }
  return true;
}

void StopWorkers(std::vector<Worker>& workers) {
  for (Worker& w : workers) {
    CloseFd(w.lines);
    CloseFd(w.answers);
  }
  for (Worker& w : workers)
    if (w.pid > 0) {
      int status = 0;
      while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
      }
      w.pid = -1;
    }
}

}  // namespace

int BatchJobs(int jobs) {
  if (jobs > 0) return jobs;
  const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
  return cores > 0 ? static_cast<int>(cores) : 1;
}

int RunBatchJobs(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings) {
  {
    // Said once, here; the library is closed again before the workers start.
    Ephelon eph;
    if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
  }
  err.flush();
  out.flush();
  // A worker that stops must not stop the program with it: writing to its
  // pipe then fails instead.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &before);

  std::vector<Worker> workers(static_cast<std::size_t>(BatchJobs(settings.jobs)));
  if (!StartWorkers(workers, settings)) {
    StopWorkers(workers);
    ::sigaction(SIGPIPE, &before, nullptr);
    err << "tavorin-chart: --batch: could not start the worker processes: " << std::strerror(errno) << '\n';
    return 1;
  }

  std::atomic<long long> handedOut{0};
  std::atomic<bool> feedFailed{false};
  std::thread feeder([&] {
    BatchLine line;
    const std::size_t n = workers.size();
    long long k = 0;
    while (ReadBatchLine(in, line)) {
      if (PassedOver(line)) continue;
      const LineHead head{line.number, static_cast<std::uint32_t>(line.text.size()), line.tooLong ? std::uint8_t{1} : std::uint8_t{0}};
      const int fd = workers[static_cast<std::size_t>(k % static_cast<long long>(n))].lines;
      if (!WriteAll(fd, &head, sizeof head) || !WriteAll(fd, line.text.data(), line.text.size())) {
        feedFailed = true;
        break;
      }
      handedOut = ++k;
    }
    // Each worker's input ends here, so each ends once it has answered.
    for (Worker& w : workers) CloseFd(w.lines);
  });

  long long failed = 0, cast = 0, answered = 0;
  bool outputFailed = false;
  std::string text;
  for (std::size_t k = 0;; ++k) {
    Worker& w = workers[k % workers.size()];
    AnswerHead head{};
    if (!ReadAll(w.answers, &head, sizeof head)) break;
    text.resize(head.size);
    if (head.size > 0 && !ReadAll(w.answers, text.data(), head.size)) break;
    ++answered;
    ++(head.cast != 0 ? cast : failed);
    // Flushed at once: a caller may write one line and wait for its answer.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
      outputFailed = true;
      break;
    }
  }
  // Closing the answer pipes stops workers that still write, and so frees a
  // feeder held up by them.
  for (Worker& w : workers) CloseFd(w.answers);
  feeder.join();
  StopWorkers(workers);
  ::sigaction(SIGPIPE, &before, nullptr);
  if (!outputFailed && (feedFailed || answered != handedOut)) {
    err << "tavorin-chart: --batch: a worker process stopped before answering every line\n";
    out.flush();
    return 1;
  }
  return FinishBatch(out, err, failed, cast);
}

}  // namespace tavorin::cli
