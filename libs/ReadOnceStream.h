// SPDX-License-Identifier: AGPL-3.0-or-later
// A read-only file as a stdio stream that asks the system for each block of
// the file once and serves every later read of it from memory.
#pragma once

#include <cstdio>

namespace tavorin {

// Opens `path` for reading, for readers that seek and read a few bytes at a
// time all over a file that does not change while it is open. Memory grows
// by the blocks read, never beyond the file's size. Returns nullptr, with
// errno set, when the file cannot be opened or is not a regular file with
// something in it. A read that finds the file cut short fails (EIO).
std::FILE* OpenReadOnceStream(const char* path) noexcept;

// How many such streams have been opened, in all threads.
int ReadOnceStreamsOpened();

}  // namespace tavorin
