// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizapplication.h"
#include "visiblestatestyle.h"

#ifdef Q_OS_WASM
#include "bundledfonts.h"
#include "webaccessibility.h"
#include "weblifecycle.h"
#endif

#ifdef QUIZ_HOLDS_EARLY_BRIDGE_ACTIVATION
#include <QAccessible>
#include <QDBusConnection>
#endif

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

#ifdef QUIZ_STARTS_BRIDGE_ON
// The toolkit's own switch, which a user may have set already; the bridge then joins the accessibility
// bus whether or not a screen reader runs, as Qt 5's already does where the bus is named on the root
// window.
void startBridgeOn()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}
#endif

// What only counts before the application object exists. The form places its widgets in pixels
// but sizes its fonts in points, so on a scaled desktop the pixels must scale too or the texts
// outgrow their boxes; the style keeps the toolkit's light palette, which is only light before
// the desktop's platform theme is loaded; and the accessibility bridge reads its switch as it starts.
int &beforeTheApplication(int &argc, QuizApplication::BridgeStart bridgeStart)
{
#ifdef QUIZ_STARTS_BRIDGE_ON
    if (bridgeStart == QuizApplication::BridgeStart::ForLateScreenReaders)
        startBridgeOn();
#else
    Q_UNUSED(bridgeStart)
#endif
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
    VisibleStateStyle::toolkitLightPalette();
    return argc;
}

#ifdef QUIZ_HOLDS_EARLY_BRIDGE_ACTIVATION
// Where the desktop names the accessibility bus only through the session bus (GNOME on Wayland, for
// one), its address comes back after the bridge's queued call has run: the bridge then registers the
// program on a connection that is not open yet and never tries again, so the quiz is missing from
// the registry's list of programs, where a screen reader finds it. Dropped while that connection is not open, the call
// leaves the bridge to activate when the address arrives, as Qt 6's bridge does.
class EarlyBridgeActivationFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::MetaCall && watched->inherits("QSpiAccessibleBridge")
            && !QDBusConnection(QStringLiteral("a11y")).isConnected();
    }
};

// Asking whether accessibility is on makes the bridge, which queues its call now; the filter goes
// with the next call queued after it.
void holdEarlyBridgeActivation(QCoreApplication *application)
{
    auto *filter = new EarlyBridgeActivationFilter(application);
    application->installEventFilter(filter);
    QAccessible::isActive();
    QMetaObject::invokeMethod(filter, &QObject::deleteLater, Qt::QueuedConnection);
}
#endif

}

QuizApplication::QuizApplication(int &argc, char **argv, BridgeStart bridgeStart)
    : QApplication(beforeTheApplication(argc, bridgeStart), argv)
{
#ifdef Q_OS_WASM
    if (!useBundledFonts())
        qWarning("The bundled PT Sans could not be loaded; texts may not fit their boxes.");
    installEventFilter(new WebAccessibility(this));
    installEventFilter(new WebLifecycle(this));
#endif
#ifdef QUIZ_HOLDS_EARLY_BRIDGE_ACTIVATION
    holdEarlyBridgeActivation(this);
#endif
    // The style sheets ask for Trebuchet MS; where it is missing, PT Sans keeps every text inside its box.
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("PT Sans"));
    setStyle(new VisibleStateStyle(style()));
    // Wayland compositors match the window to its desktop entry, and so to its icon, by this name.
    setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
}

// A desktop that changes its colour scheme while the quiz runs may set the scheme's palette on the
// application itself, past the style. Dropping it before any widget takes it leaves the light one
// the style makes of every palette the toolkit derives.
bool QuizApplication::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && testAttribute(Qt::AA_SetPalette))
        setPalette(QPalette());
    return QApplication::event(event);
}
