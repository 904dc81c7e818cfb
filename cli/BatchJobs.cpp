// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --batch --jobs N: the lines cast by N worker processes.
//
// The ephemeris library keeps its state (open data files, the last
// positions it computed) in the process, so each worker is a process of its
// own with its own Ephelon; nothing of the library is open when they are
// forked. The lines go out in runs of consecutive lines, run r to worker
// r mod N, and the answers are read back from the workers in the same
// order, so they come out in input order, written out as a single job
// writes them (below). A feeding thread reads the input and hands the runs
// out while the main thread writes the answers; the pipes and a few small
// buffers are all that is kept, so memory stays flat however long the
// input is.
//
// A run ends after RunLines lines, or RunBytes of them, or when the input
// may have to be waited for: a caller that writes one line and waits for
// its answer gets it. A worker sends the answers of a run when the run is
// done (or in blocks before), and the main thread writes them out when
// every line handed out is answered, and otherwise in blocks, as a single
// job writes them. The pipes carry runs and blocks, not single lines.
//
// Why this cannot lock: a worker answers its lines in the order it got
// them, and the feeder gives a run away only after every line before it.
// While the main thread waits for the answer to line k, every answer before
// it has been read, so no worker is held up by a full answer pipe unless it
// holds answers after k, which means line k was already handed out. A
// worker that keeps the answer to line k until its run is done has the
// rest of the run or gets it: a run is handed out in one piece.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Batch.h"
#include "Ephelon.h"

namespace tavorin::cli {

namespace {

// A line to a worker: its number, whether it was too long and whether it
// ends its run, its length, then its bytes. An answer back: whether it was
// cast and whether it ends its run, its length, then its bytes (one output
// line with its end).
struct LineHead {
  long long number;
  std::uint32_t size;
  std::uint8_t tooLong;
  std::uint8_t endsRun;
};
struct AnswerHead {
  std::uint32_t size;
  std::uint8_t cast;
  std::uint8_t endsRun;
};

// A run is at most this many lines, or this many bytes of them and one
// more line. An answer is about fifty times its line, and every answer of
// a run is to fit in the answer pipe while the main thread reads the other
// workers' runs: the pipes are made that large where the system allows.
constexpr int RunLines = 32;
constexpr std::size_t RunBytes = 16 * 1024;
constexpr int AnswerPipeBytes = 1024 * 1024;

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

// Reads a pipe in as large pieces as it holds, and hands them out in the
// pieces asked for.
class PipeReader {
 public:
  explicit PipeReader(int fd) : fd_(fd) {}

  // Copies the next `size` bytes out, reading as needed; false at the end
  // of the pipe or on a read error before all of them came.
  bool Take(void* data, std::size_t size) {
    if (!Fill(size)) return false;
    std::memcpy(data, buffer_.data() + begin_, size);
    begin_ += size;
    return true;
  }
  bool Take(std::string& into, std::size_t size) {
    if (!Fill(size)) return false;
    into.append(buffer_.data() + begin_, size);
    begin_ += size;
    return true;
  }

 private:
  bool Fill(std::size_t size) {
    if (end_ - begin_ >= size) return true;
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (buffer_.size() < std::max(size, MinRead)) buffer_.resize(std::max(size, MinRead));
    while (end_ < size) {
      const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      end_ += static_cast<std::size_t>(n);
    }
    return true;
  }

  static constexpr std::size_t MinRead = 64 * 1024;
  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
};

template <typename Head>
void PutHead(std::string& frame, std::size_t at, const Head& head) {
  std::memcpy(frame.data() + at, &head, sizeof head);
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
    PipeReader in(lines);
    std::string text;
    // The answers of the run so far, each with its head: sent when the run
    // is done, or in blocks before. Nothing waits for them sooner: the main
    // thread writes out for a caller waiting on the input only once every
    // line handed out, this run's too, is answered.
    std::string answered;
    for (LineHead head{}; in.Take(&head, sizeof head);) {
      text.clear();
      if (!in.Take(text, head.size)) break;
      // The head is filled in once the answer's length is known.
      const std::size_t at = answered.size();
      answered.resize(at + sizeof(AnswerHead));
      const bool cast = AnswerBatchLine(head.number, text, head.tooLong != 0, settings, eph, answered);
      PutHead(answered, at,
              AnswerHead{static_cast<std::uint32_t>(answered.size() - at - sizeof(AnswerHead)),
                         cast ? std::uint8_t{1} : std::uint8_t{0}, head.endsRun});
      if (head.endsRun != 0 || answered.size() >= OutputBlockBytes) {
        if (!WriteAll(answers, answered.data(), answered.size())) break;
        answered.clear();
      }
    }
    // A run cut short by the end of the input: what it had is sent.
    if (!answered.empty() && !WriteAll(answers, answered.data(), answered.size())) status = 3;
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
    // Where the system refuses, the pipe keeps its size: a worker then
    // waits for the main thread sooner, and nothing else changes.
    (void)::fcntl(fromWorker[0], F_SETPIPE_SZ, AnswerPipeBytes);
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
    std::size_t worker = 0;
    std::string run;  // the lines of the run being made, each with its head
    std::size_t lastHead = 0;
    int runLines = 0;
    long long given = 0;
    const std::function<void()> handOver = [&] {
      if (runLines == 0 || feedFailed) return;
      LineHead head{};
      std::memcpy(&head, run.data() + lastHead, sizeof head);
      head.endsRun = 1;
      PutHead(run, lastHead, head);
      given += runLines;
      handedOut = given;
      if (!WriteAll(workers[worker].lines, run.data(), run.size())) feedFailed = true;
      run.clear();
      runLines = 0;
      worker = (worker + 1) % n;
    };
    while (!feedFailed && ReadBatchLine(in, line, handOver)) {
      if (PassedOver(line)) continue;
      lastHead = run.size();
      run.resize(lastHead + sizeof(LineHead));
      PutHead(run, lastHead,
              LineHead{line.number, static_cast<std::uint32_t>(line.text.size()),
                       line.tooLong ? std::uint8_t{1} : std::uint8_t{0}, std::uint8_t{0}});
      run += line.text;
      if (++runLines == RunLines || run.size() >= RunBytes) handOver();
    }
    handOver();
    // Each worker's input ends here, so each ends once it has answered.
    for (Worker& w : workers) CloseFd(w.lines);
  });

  long long failed = 0, cast = 0, answered = 0;
  bool outputFailed = false;
  std::vector<PipeReader> readers;
  for (const Worker& w : workers) readers.emplace_back(w.answers);
  // The answers not yet written: written out whenever the next answer
  // waits for input, and in blocks while the input is at hand.
  std::string output;
  const auto writeOut = [&] {
    if (!out.write(output.data(), static_cast<std::streamsize>(output.size())).flush()) outputFailed = true;
    output.clear();
  };
  for (std::size_t worker = 0; !outputFailed;) {
    // Every line handed out is answered: the next answer waits for the
    // input, and its caller may be waiting for these.
    if (answered >= handedOut && !output.empty()) {
      writeOut();
      if (outputFailed) break;
    }
    PipeReader& answers = readers[worker];
    AnswerHead head{};
    if (!answers.Take(&head, sizeof head) || !answers.Take(output, head.size)) break;
    ++answered;
    ++(head.cast != 0 ? cast : failed);
    if (output.size() >= OutputBlockBytes) writeOut();
    if (head.endsRun != 0) worker = (worker + 1) % workers.size();
  }
  if (!output.empty() && !outputFailed) writeOut();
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
