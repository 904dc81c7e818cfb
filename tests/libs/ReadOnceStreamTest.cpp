// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ReadOnceStream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "TempFolderTest.h"

namespace tavorin {
namespace {

class ReadOnceStreamTest : public TempFolderTest {
 protected:
  // A file whose byte at offset i is i * 7 mod 251, so any slice shows where it came from.
  std::string WritePattern(const char* name, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    pattern_ = bytes;
    return path;
  }
  std::string pattern_;
};

// The reads an ephemeris reader makes: a seek from each end or from where it
// is, then a few bytes, across the stdio buffer's edges and in a file larger
// than one buffer.
TEST_F(ReadOnceStreamTest, SeeksAndReadsGiveTheFilesBytes) {
  const std::string path = WritePattern("data.se1", 20000);
  std::FILE* f = OpenReadOnceStream(path.c_str());
  ASSERT_NE(f, nullptr) << std::strerror(errno);
  const struct {
    long offset;
    int whence;
    size_t length;
    long expectedStart;
  } cases[] = {
      {0, SEEK_SET, 3, 0},          {12345, SEEK_SET, 40, 12345}, {-10, SEEK_CUR, 8, 12375},
      {8190, SEEK_SET, 10, 8190},   {-4, SEEK_END, 4, 19996},     {100, SEEK_SET, 9000, 100},
      {5, SEEK_CUR, 1, 9105},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(std::fseek(f, c.offset, c.whence), 0) << c.offset << " " << c.whence;
    EXPECT_EQ(std::ftell(f), c.expectedStart);
    std::string got(c.length, '\0');
    ASSERT_EQ(std::fread(got.data(), 1, c.length, f), c.length) << c.expectedStart;
    EXPECT_EQ(got, pattern_.substr(static_cast<size_t>(c.expectedStart), c.length)) << c.expectedStart;
    EXPECT_EQ(std::ftell(f), c.expectedStart + static_cast<long>(c.length));
  }
  EXPECT_EQ(std::fclose(f), 0);
}

TEST_F(ReadOnceStreamTest, ReadingPastTheEndStopsThereAndABadSeekFails) {
  const std::string path = WritePattern("short.se1", 100);
  std::FILE* f = OpenReadOnceStream(path.c_str());
  ASSERT_NE(f, nullptr);
  char buf[64];
  ASSERT_EQ(std::fseek(f, 90, SEEK_SET), 0);
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 10u);
  EXPECT_TRUE(std::feof(f));
  ASSERT_EQ(std::fseek(f, 500, SEEK_SET), 0);  // as with a file: allowed, and nothing there
  EXPECT_EQ(std::fread(buf, 1, 1, f), 0u);
  EXPECT_NE(std::fseek(f, -1, SEEK_SET), 0);
  EXPECT_NE(std::fseek(f, -101, SEEK_END), 0);
  ASSERT_EQ(std::fseek(f, -100, SEEK_END), 0);
  EXPECT_EQ(std::fgetc(f), 0);
  EXPECT_EQ(std::fclose(f), 0);
}

// The caller falls back to an ordinary open, which then reports the file's
// own fault; a failure here leaves errno saying what it was.
TEST_F(ReadOnceStreamTest, AFileThatCannotBeReadGivesNoStreamAndSaysWhy) {
  errno = 0;
  EXPECT_EQ(OpenReadOnceStream(PathOf("missing.se1").c_str()), nullptr);
  EXPECT_EQ(errno, ENOENT);
  WritePattern("empty.se1", 0);
  errno = 0;
  EXPECT_EQ(OpenReadOnceStream(PathOf("empty.se1").c_str()), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(OpenReadOnceStream(dir_.c_str()), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

// Each block is asked of the system once: what a later read of it gives is
// what was read then, even if the file has changed since. A block first read
// after the file was cut short is an error, not a short or empty answer.
TEST_F(ReadOnceStreamTest, ABlockIsReadOnceAndAFileCutShortIsAnError) {
  const std::string path = WritePattern("changing.se1", 20000);
  std::FILE* f = OpenReadOnceStream(path.c_str());
  ASSERT_NE(f, nullptr);
  char first[8], again[8];
  ASSERT_EQ(std::fseek(f, 100, SEEK_SET), 0);
  ASSERT_EQ(std::fread(first, 1, sizeof first, f), sizeof first);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(200, 'x');
  ASSERT_EQ(std::fseek(f, 100, SEEK_SET), 0);
  ASSERT_EQ(std::fread(again, 1, sizeof again, f), sizeof again);
  EXPECT_EQ(std::string(again, sizeof again), std::string(first, sizeof first));
  EXPECT_EQ(std::string(first, sizeof first), pattern_.substr(100, 8));
  ASSERT_EQ(std::fseek(f, 15000, SEEK_SET), 0);
  EXPECT_EQ(std::fread(again, 1, sizeof again, f), 0u);
  EXPECT_TRUE(std::ferror(f));
  std::fclose(f);
}

}  // namespace
}  // namespace tavorin
