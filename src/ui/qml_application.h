#pragma once

#include <QQmlApplicationEngine>
#include <QUrl>

// Sets up the QML engine with the Tuvora module and loads the root window.
namespace QmlApplication {

inline const QUrl rootUrl = QUrl(QStringLiteral("qrc:/Tuvora/TuvoraApp.qml"));

void prepare(QQmlEngine &engine);

} // namespace QmlApplication
