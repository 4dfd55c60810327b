#include "mainwindow.h"
#include "mainwindowform.h"

#include <QApplication>

namespace {

// The form places its widgets in pixels but sizes its fonts in points, so on a scaled
// desktop the pixels must scale too or the texts outgrow their boxes.
void enableHighDpiScaling()
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 6, 0) && QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
#endif
}

}

int main(int argc, char **argv)
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    MainWindowForm::registerFontFallback();
    MainWindow window;
    window.show();
    return application.exec();
}
