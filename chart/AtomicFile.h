// SPDX-License-Identifier: AGPL-3.0-or-later
// Whole-file writes that either replace the target completely or leave it
// as it was.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavorin {

// A file could not be written; the message names the file and the cause.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes bytes to a new file next to path, flushes it to disk and renames
// it over path. On any failure the temporary file is removed, path is left
// as it was, and FileWriteError is thrown. An existing file keeps its
// permission bits; a new one gets the usual 0666 less the umask.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tavorin
