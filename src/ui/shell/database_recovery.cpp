/*
 * Damage reports from the database service arrive through a listener and raise the damaged state
 * that the screens read. startAfresh() then runs setAside(), which ends in recovered() on success
 * or in a failure text. While it works, further reports and further starts are ignored.
 */
#include "ui/shell/database_recovery.h"

#include "services/database_service.h"
#include "ui/app_state.h"
#include "utils/app_error.h"

#include <QCoreApplication>
#include <QPointer>

DatabaseRecovery::DatabaseRecovery(QObject *parent)
    : QObject(parent)
{
    DatabaseService::setDamageListener([this](const QString &message) {
        // The queued call handles the report in this object's thread, after the database operation
        // that raised it has left the stack.
        QMetaObject::invokeMethod(
            this, [this, message] { setDamaged(message); }, Qt::QueuedConnection);
    });
}

DatabaseRecovery &DatabaseRecovery::instance()
{
    // Parented to qApp, so the application object must exist before the first call.
    static auto *recovery = new DatabaseRecovery(qApp);
    return *recovery;
}

DatabaseRecovery *DatabaseRecovery::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void DatabaseRecovery::setDamaged(const QString &message)
{
    if (m_working)
        return;
    m_damaged = true;
    m_message = message;
    m_failure.clear();
    emit changed();
}

void DatabaseRecovery::startAfresh()
{
    if (!m_damaged || m_working)
        return;
    m_working = true;
    m_failure.clear();
    emit changed();
    setAside();
}

QCoro::Task<> DatabaseRecovery::setAside()
{
    QPointer<DatabaseRecovery> self(this);
    QString keptAs;
    QString failure;
    try {
        // The account stored in the file leaves memory first, so nothing that ran for it writes into
        // the fresh database.
        auto forgetting = AppState::playlistProvider().forgetSession();
        co_await std::move(forgetting);
        keptAs = co_await DatabaseService::setAsideDamagedDatabase();
    } catch (const AppException &error) {
        failure = error.message();
    }
    if (!self)
        co_return;
    // A failure keeps m_damaged set, which startAfresh() requires, so the user can try again. The
    // state is settled and announced before recovered() goes out.
    self->m_working = false;
    self->m_damaged = !failure.isEmpty();
    self->m_failure = failure;
    emit self->changed();
    if (failure.isEmpty())
        emit self->recovered(keptAs);
}
