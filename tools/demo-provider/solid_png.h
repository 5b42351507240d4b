#pragma once

#include <QByteArray>
#include <QString>

// A small square PNG of one colour picked from `seed`, so every fake image is stable and distinct
// without linking an image library into the demo provider.
QByteArray solidPng(const QString &seed, int size = 96);
