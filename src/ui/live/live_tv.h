#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Rules the live TV views call while they draw: the logo of a channel and whether a category is
// for adults.
class LiveTv : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {"url": text, "fromGuide": bool}; an empty url stands for the TV icon.
    Q_INVOKABLE static QVariantMap logoFor(const QString &name, const QString &ownLogoUrl);
    Q_INVOKABLE static bool isAdultCategory(const QString &group);
};
