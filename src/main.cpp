// SPDX-License-Identifier: GPL-3.0-or-later
// The program: loads the dictionary beside itself and shows the main window,
// or reports the damaged dictionary and ends.
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "SoundCues.h"
#include "StartupDictionary.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));

    quorvane::QtMessageBoxes boxes;
    auto dictionary = std::make_unique<quorvane::Dictionary>();
    quorvane::LoadResult loaded;
    if (!quorvane::loadDictionaryOrReport(quorvane::RunningProgramFile(), *dictionary, boxes, loaded))
        return 1;

    auto player = quorvane::makeCuePlayer(loaded.ProgramFolder);
    quorvane::SoundCues cues(*player);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvane"));
    window.resize(780, 498);
    window.show();
    return QApplication::exec();
}
