#pragma once

#include "ui/details/category_controller.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The filter dialog of an adult category: its own copy of the chosen options, and the options on
// offer, recomputed on a worker after every choice from the titles the screen shows.
class FilterDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CategoryController *category READ category WRITE setCategory NOTIFY sectionsChanged)
    // The sections that have options, in the order "Qualidade", "Categoria", "Estúdio":
    // [{key, title, options: [{text, selected}]}].
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY sectionsChanged)

public:
    using QObject::QObject;

    CategoryController *category() const { return m_category; }
    void setCategory(CategoryController *category);
    QVariantList sections() const;
    bool hasSelection() const { return !m_selection.isEmpty(); }
    const FilterSelection &selection() const { return m_selection; }
    const FilterOptions &options() const { return m_options; }

    // Copies the screen's choices and the titles it shows; called when the dialog opens.
    Q_INVOKABLE void open();
    // A chip of a section ("qualities", "categories", "studios"): the chosen option of its
    // section is unchosen, any other becomes the section's only one.
    Q_INVOKABLE void choose(const QString &section, const QString &option);
    Q_INVOKABLE void clearAll();
    // Hands the choices to the screen.
    Q_INVOKABLE void apply();

signals:
    void sectionsChanged();

private:
    void recalculateAvailableFilters();

    QPointer<CategoryController> m_category;
    CategoryController::Groups m_groups = std::make_shared<const QList<TitleGroup>>();
    FilterSelection m_selection;
    FilterOptions m_options;
    quint64 m_generation = 0;
};
