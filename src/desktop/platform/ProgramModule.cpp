// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramModule.h"

#include <QLibrary>
#include <QString>

namespace quorvane {

ProgramModule::ProgramModule(const std::filesystem::path& file)
    : library_(std::make_unique<QLibrary>(QString::fromStdString(file.string())))
{
}

// The library object goes; the module stays loaded (QLibrary unloads only
// when asked to).
ProgramModule::~ProgramModule() = default;

bool ProgramModule::load()
{
    return library_->isLoaded() || library_->load();
}

QFunctionPointer ProgramModule::resolve(const char* name)
{
    return load() ? library_->resolve(name) : nullptr;
}

} // namespace quorvane
