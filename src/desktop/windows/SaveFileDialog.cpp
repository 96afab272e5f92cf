// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileDialog.h"

#include <QFileInfo>

namespace quorvane {

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, MessageBoxService& boxes)
    : QFileDialog(parent, caption), boxes_(boxes)
{
    // Qt's dialog, whose accepting comes through done(); it leaves the
    // question about the chosen file to done() too, so that every file is
    // asked about in one place.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
}

void SaveFileDialog::setFilesWritten(FilesWritten files)
{
    filesWritten_ = std::move(files);
}

void SaveFileDialog::done(int result)
{
    if (result == Accepted && !selectedFiles().isEmpty()) {
        const QString chosen = selectedFiles().constFirst();
        const QStringList files = filesWritten_ ? filesWritten_(chosen) : QStringList{chosen};
        for (const QString& file : files) {
            const QFileInfo info(file);
            if (info.exists() &&
                boxes_.askWithWarning(this, windowTitle(),
                                      QStringLiteral("%1 already exists.\r\nDo you want to replace it?")
                                          .arg(info.fileName())) != Answer::Yes)
                return;
        }
    }
    QFileDialog::done(result);
}

} // namespace quorvane
