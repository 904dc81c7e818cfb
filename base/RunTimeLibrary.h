// SPDX-License-Identifier: AGPL-3.0-or-later
// A shared library opened when it is first needed rather than when the
// program starts, and the functions found in it.
#pragma once

#include <dlfcn.h>

#include <optional>
#include <string>

namespace tavorin {

class RunTimeLibrary {
 public:
  explicit RunTimeLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
      const char* error = dlerror();
      why_ = error ? error : file;
    }
  }
  // Points `function` at the library's `name`; the first one missing is
  // what Found() then says.
  template <class Function>
  void Find(Function& function, const char* name) {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (function == nullptr && why_.empty()) why_ = std::string(file_) + " has no function " + name;
  }
  // Whether the library opened with every function asked for. The library
  // then stays open to the end of the process, for the functions found;
  // otherwise it is closed.
  bool Complete() {
    if (!why_.empty() && handle_ != nullptr) {
      dlclose(handle_);
      handle_ = nullptr;
    }
    return why_.empty();
  }
  // The functions found, when the library is Complete(); otherwise nothing,
  // and `why` says what was missing.
  template <class Functions>
  std::optional<Functions> Found(const Functions& functions, std::string& why) {
    if (Complete()) return functions;
    why = why_;
    return std::nullopt;
  }

 private:
  const char* file_;
  void* handle_;
  std::string why_;
};

}  // namespace tavorin
