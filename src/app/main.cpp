// The drafting program.
#include <fmt/format.h>

#include <QTimer>
#include <cstdlib>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/process_end.h"
#include "app/register.h"
#include "app/startup.h"
#include "base/files/profile.h"
#include "base/settings/program_ini.h"
#include "fileio/import/dwg_translator.h"
#include "fileio/register.h"
#include "kernel/model/texts/plot_stamps.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/main_window.h"
#include "mainwindow/workspace.h"
#include "platform/leak_check.h"
#include "platform/single_instance.h"

namespace zk {
namespace {

int Run(char* programName, const std::vector<FilePath>& files) {
    // QApplication keeps a reference to the count and the pointer to the arguments, so both must
    // outlive it and are declared first.
    int count = 1;
    char* arguments[] = {programName, nullptr};
    const Application application(count, arguments);

    // Optional, so that it can be ended by hand below: the quick end of the process runs no
    // destructors.
    std::optional<SingleInstance> instance(std::in_place, GetExeDir());
    const Result<SingleInstance::Role> role = instance->CheckSingleInstance(files);
    if (!role) {
        ReportStartupFailure(role.error());
        return EXIT_FAILURE;
    }
    if (*role == SingleInstance::Role::Later) return EXIT_SUCCESS;
    if (!RunStartupChecks(RegisterAll)) return EXIT_FAILURE;

    AbandonDrawingsOnTermination([] { QApplication::exit(EXIT_SUCCESS); });
    TfVastel window;
    window.show();
    // Runs once the event loop turns, with the window already shown. What it captures by reference
    // stays alive, as exec returns before these locals go. The program's own files are opened
    // before it listens for files forwarded from later starts.
    QTimer::singleShot(0, &window, [&] {
        if (Read_Ini_Bool("DXF_DWG", "DwgReaderAtStart", false)) StartDwgReaderAside();
        window.Drawings().OpenNamedFiles(files);
        SetupUpdateCheck();
        instance->Listen([&window](const std::vector<FilePath>& forwarded) {
            window.ComeToFront();
            window.Drawings().OpenNamedFiles(forwarded);
        });
    });
    const int exitCode = QApplication::exec();
    // The settings must be saved and the instance given up before EndProcessQuickly, which may not
    // return. If it does, the return below leads to the usual teardown.
    window.SavePendingSettings();
    SavePlotStampSettings();
    instance.reset();
    EndProcessQuickly(exitCode);
    return exitCode;
}

}  // namespace
}  // namespace zk

int main(int argc, char** argv) {
    const zk::Result<zk::CommandLine> line = zk::ParseCommandLine({argv + 1, argv + argc});
    if (!line) {
        fmt::print(stderr, "{}\n", line.error().text);
        return EXIT_FAILURE;
    }
    // An answer is printed without making an Application, so --help needs no desktop.
    if (line->answer.empty()) return zk::Run(argv[0], line->files);
    fmt::print("{}", line->answer);
    return EXIT_SUCCESS;
}
