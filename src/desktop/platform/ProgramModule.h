// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <filesystem>
#include <memory>

class QLibrary;

namespace quorvane {

// A module installed beside the program (quorvane-print.so,
// quorvane-sound.so) that the program loads at its first use, with the
// libraries it brings, and then keeps: the module's code may still be
// reached after its last user is gone (a Qt object of it with an event
// queued), so it is never unloaded.
class ProgramModule {
  public:
    // `file` is the module's whole path: the program's folder and its name.
    explicit ProgramModule(const std::filesystem::path& file);
    ~ProgramModule();
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // Loads the module if it is not loaded yet; false if it cannot be. May
    // be called on a thread of its own, to load a large module beside the
    // event loop.
    bool load();

    // The module's entry point `name`, as a function of type `Entry`, the
    // module loaded first if need be; null if the module cannot be loaded
    // or has no such entry.
    template <typename Entry>
    Entry entry(const char* name)
    {
        return reinterpret_cast<Entry>(resolve(name));
    }

  private:
    QFunctionPointer resolve(const char* name);

    std::unique_ptr<QLibrary> library_;
};

} // namespace quorvane
