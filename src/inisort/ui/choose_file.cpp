/*
 * Runs Qt just long enough to show a dialog for one existing INI file, then returns the chosen
 * path in the encoding that file names use on the system.
 */
#include "inisort/ui/choose_file.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace zk {

std::optional<FilePath> ChooseIniFile(char* programName) {
    int argumentCount = 1;
    const QApplication application(argumentCount, &programName);

    QFileDialog dialog(nullptr, "Select INI File to sort..", {}, "Ini Files (*.ini)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("ini");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
}

}  // namespace zk
