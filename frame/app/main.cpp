/*
 * Shows an empty main window titled Remvara and runs the event loop.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Remvara");
    QMainWindow w;
    w.setWindowTitle("Remvara");
    w.show();
    return app.exec();
}
