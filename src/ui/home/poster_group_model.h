#pragma once

#include "models/channel.h"
#include "ui/in_place_list_model.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

using EntryGroups = QList<QList<Channel>>;

// Posters of a row, a grid or a streaming screen: one per variant group, showing the group's
// representative. Opening a poster follows the one rule of HomeOpening.
class PosterGroupModel : public InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home pages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The posters of some entries: films grouped into their copies when the first entry is a film,
    // any other entry alone; each group shown by its representative. Worked out anywhere (a worker
    // for a large category), then handed to setPosters.
    struct Posters
    {
        EntryGroups groups;
        QList<Channel> representatives;
    };

    static constexpr int frameMs = 16;

    explicit PosterGroupModel(QObject *parent = nullptr);

    static Posters postersOf(const QList<Channel> &entries);

    // Shows other posters in the rows of the ones shown, then says replaced(); the previous lists
    // are freed on a worker.
    void setPosters(Posters posters);
    // The same rowsPerStep rows at a time, one step per frame, for the first
    // stepsUpTo rows (the rest come with the last step; the rows not yet reached keep the posters
    // they had), so a view binds or builds the cells it shows over several frames. Says replaced()
    // at the first step and calls shown() after the last; another call, or setPosters, ends the
    // steps of an earlier one.
    void setPostersInSteps(Posters posters, int rowsPerStep, int stepsUpTo, std::function<void()> shown);
    int count() const;

    // "name", "imageUrl" and "imageWhole" of the poster at index, for views that lay posters out
    // themselves.
    Q_INVOKABLE QVariantMap get(int index) const;
    // The page opening the poster at index leads to in the application's catalogue (see
    // HomeOpening); empty out of range.
    Q_INVOKABLE QVariantMap openTarget(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // Other posters are shown: a view starts again from the first.
    void replaced();

private:
    void showNextStep(quint64 steps);
    const Channel &representative(int row) const;

    Posters m_posters;
    // The posters being stepped in; the first `shown` rows show them already.
    struct Steps
    {
        Posters target;
        int shown = 0;
        int rowsPerStep = 1;
        int upTo = 0;
        std::function<void()> done;
    };
    Steps m_steps;
    quint64 m_stepsGeneration = 0;
};
