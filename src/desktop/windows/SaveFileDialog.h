// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageBoxes.h"

#include <QFileDialog>
#include <QStringList>

#include <functional>

namespace quorvane {

// Qt's own file dialog for saving, which asks before it replaces any file
// that the save writes: the file chosen and the files written beside it
// (setFilesWritten). Each one that exists gets the question Qt's dialog asks
// for the file chosen, "NAME already exists. Do you want to replace it?",
// and No leaves the dialog open, as it does there. So a save writes over no
// file the player was not asked about.
class SaveFileDialog final : public QFileDialog {
  public:
    // The files a save to `chosen` writes, `chosen` first.
    using FilesWritten = std::function<QStringList(const QString& chosen)>;

    SaveFileDialog(QWidget* parent, const QString& caption, MessageBoxService& boxes);

    // By default, the file chosen alone.
    void setFilesWritten(FilesWritten files);

  protected:
    // Called when Qt's dialog has accepted a name: asks about each file that
    // would be replaced, and stays open if one is not to be.
    void done(int result) override;

  private:
    MessageBoxService& boxes_;
    FilesWritten filesWritten_;
};

} // namespace quorvane
