#include "ui/qml_application.h"

#include "ui/football/pitch_image_provider.h"
#include "ui/home/tinted_logo_provider.h"
#include "ui/image_cache.h"
#include "ui/incubation_pacer.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TuvoraPlugin)

void QmlApplication::prepare(QQmlEngine &engine)
{
    // Icons are Material ligatures ("home", "live_tv"); text is Roboto, on every machine alike.
    for (QDirIterator fonts(QStringLiteral(":/Tuvora/fonts")); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    QFont text = QGuiApplication::font();
    text.setFamily(QStringLiteral("Roboto"));
    QGuiApplication::setFont(text);
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Set before any window: a window only gives the engine its own controller when it has none.
    engine.setIncubationController(new IncubationPacer(&engine));
    engine.addImageProvider(QStringLiteral("net"), new NetImageProvider);
    engine.addImageProvider(QStringLiteral("pitch"), new PitchImageProvider);
    engine.addImageProvider(QStringLiteral("tinted"), new TintedLogoProvider);
}
