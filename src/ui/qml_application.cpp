#include "ui/qml_application.h"

#include "ui/image_cache.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TuvoraPlugin)

void QmlApplication::prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("net"), new NetImageProvider);
}
