#include "benchwindows.h"

#include "mainwindow.h"
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QString>

#include <cstring>

const char *windowKindName(WindowKind kind)
{
    return kind == WindowKind::Quiz ? "quiz" : "floor";
}

bool parseWindowKind(const char *name, WindowKind *kind)
{
    for (WindowKind candidate : { WindowKind::Floor, WindowKind::Quiz }) {
        if (std::strcmp(name, windowKindName(candidate)) == 0) {
            *kind = candidate;
            return true;
        }
    }
    return false;
}

// Mirrors the quiz's own start-up, which keeps these steps private to its main().
void prepareApplicationAttributes()
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 6, 0) && QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
#endif
}

void prepareApplicationFonts()
{
    MainWindowForm::registerFontFallback();
}

std::unique_ptr<QMainWindow> buildWindow(WindowKind kind)
{
    if (kind == WindowKind::Quiz)
        return std::make_unique<MainWindow>();
    auto floor = std::make_unique<QMainWindow>();
    floor->resize(675, 358);
    floor->setStyleSheet(QStringLiteral("background-color: rgb(30, 82, 139);"));
    return floor;
}
