// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ReadOnceStream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace tavorin {
namespace {

constexpr off64_t BlockSize = 4096;
std::atomic<int> streamsOpened{0};

struct ReadOnceFile {
  int fd;
  off64_t size;
  off64_t position = 0;
  // As large as the file, in memory the system gives only as a block is
  // first written, so a reader that needs little costs little.
  char* blocks;
  std::vector<bool> read;
};

bool ReadBlock(ReadOnceFile& file, off64_t block) {
  const off64_t start = block * BlockSize;
  const off64_t length = std::min(BlockSize, file.size - start);
  off64_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread64(file.fd, file.blocks + start + done, static_cast<size_t>(length - done), start + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;  // the file is shorter than it was
      return false;
    }
    done += n;
  }
  file.read[static_cast<size_t>(block)] = true;
  return true;
}

ssize_t ReadFromBlocks(void* cookie, char* buffer, size_t wanted) {
  auto& file = *static_cast<ReadOnceFile*>(cookie);
  size_t given = 0;
  while (given < wanted && file.position < file.size) {
    const off64_t block = file.position / BlockSize;
    if (!file.read[static_cast<size_t>(block)] && !ReadBlock(file, block)) return given ? static_cast<ssize_t>(given) : -1;
    const off64_t blockEnd = std::min((block + 1) * BlockSize, file.size);
    const size_t n = std::min(wanted - given, static_cast<size_t>(blockEnd - file.position));
    std::memcpy(buffer + given, file.blocks + file.position, n);
    given += n;
    file.position += static_cast<off64_t>(n);
  }
  return static_cast<ssize_t>(given);
}

int SeekInBlocks(void* cookie, off64_t* offset, int whence) {
  auto& file = *static_cast<ReadOnceFile*>(cookie);
  off64_t from;
  switch (whence) {
    case SEEK_SET: from = 0; break;
    case SEEK_CUR: from = file.position; break;
    case SEEK_END: from = file.size; break;
    default: errno = EINVAL; return -1;
  }
  if ((*offset > 0 && from > std::numeric_limits<off64_t>::max() - *offset) || from + *offset < 0) {
    errno = EINVAL;
    return -1;
  }
  file.position = from + *offset;
  *offset = file.position;
  return 0;
}

int CloseBlocks(void* cookie) {
  auto* file = static_cast<ReadOnceFile*>(cookie);
  ::munmap(file->blocks, static_cast<size_t>(file->size));
  const int result = ::close(file->fd);
  delete file;
  return result;
}

}  // namespace

std::FILE* OpenReadOnceStream(const char* path) noexcept {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* blocks = MAP_FAILED;
  if (::fstat(fd, &st) == 0) {
    if (!S_ISREG(st.st_mode) || st.st_size <= 0)
      errno = EINVAL;
    else
      blocks = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  }
  if (blocks == MAP_FAILED) {
    const int why = errno;
    ::close(fd);
    errno = why;
    return nullptr;
  }
  // Called from C code: no exception leaves here.
  ReadOnceFile* file = nullptr;
  try {
    file = new ReadOnceFile{fd, st.st_size, 0, static_cast<char*>(blocks),
                            std::vector<bool>(static_cast<size_t>((st.st_size + BlockSize - 1) / BlockSize))};
  } catch (const std::bad_alloc&) {
    ::munmap(blocks, static_cast<size_t>(st.st_size));
    ::close(fd);
    errno = ENOMEM;
    return nullptr;
  }
  const cookie_io_functions_t io{ReadFromBlocks, nullptr, SeekInBlocks, CloseBlocks};
  std::FILE* stream = ::fopencookie(file, "r", io);
  if (!stream) {
    const int why = errno;
    CloseBlocks(file);
    errno = why;
    return nullptr;
  }
  streamsOpened.fetch_add(1);
  return stream;
}

int ReadOnceStreamsOpened() { return streamsOpened.load(); }

}  // namespace tavorin
