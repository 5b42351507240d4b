#pragma once

#include <QObject>
#include <QString>

// The home tab's filter.
namespace HomeFilterNs {
Q_NAMESPACE
enum class HomeFilter { All, Movies, Series, Kids, Adult };
Q_ENUM_NS(HomeFilter)
} // namespace HomeFilterNs

using HomeFilterNs::HomeFilter;

// "HomeFilter." followed by the value's name: HomeFilter.all, HomeFilter.movies ...
QString toString(HomeFilter filter);
