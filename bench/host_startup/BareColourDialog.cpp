// The yardstick of the start-up benchmarks: the least a Qt program does to
// put a colour picker on screen, a QColorDialog shown from main(). It runs
// until it is killed; with --print-when-shown it writes a line to standard
// output once the dialog is shown and the event loop runs, and quits.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QColorDialog dialog(QColor(128, 128, 128));
    dialog.setWindowTitle("Select Color");
    dialog.show();
    if (argc > 1 && std::strcmp(argv[1], "--print-when-shown") == 0)
        QTimer::singleShot(0, &app, [&app] {
            std::puts("1");
            std::fflush(stdout);
            app.quit();
        });
    return app.exec();
}
