// The yardstick of the X server start-up benchmark: the least a Qt program
// does to put a colour picker on screen, a QColorDialog shown from main().
// It runs until it is killed.
#include <QApplication>
#include <QColorDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QColorDialog dialog(QColor(128, 128, 128));
    dialog.setWindowTitle("Select Color");
    dialog.show();
    return app.exec();
}
