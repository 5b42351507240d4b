/*
 * Sorts a stored exception by rethrowing it and letting the catch clauses pick the answer, as text
 * or as yes or no. userErrorText passes an AppException on to failureText and gives other failures
 * its own lead-in. The pointer must not be null, because rethrowing a null one is undefined
 * behaviour.
 */
#include "providers/user_error.h"

#include "utils/app_error.h"

namespace {
const QString kExceptionPrefix = QStringLiteral("Exception: ");

QString withoutExceptionPrefix(QString text)
{
    const qsizetype at = text.indexOf(kExceptionPrefix);
    // Removes one occurrence wherever it stands, so "Login: Exception: x" becomes "Login: x".
    if (at >= 0)
        text.remove(at, kExceptionPrefix.size());
    return text;
}
} // namespace

QString userErrorText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &) {
        return failureText(failure);
    } catch (const std::exception &error) {
        return QStringLiteral("Erro ao conectar: ") + QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Erro ao conectar: erro desconhecido");
    }
}

QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &exception) {
        return withoutExceptionPrefix(exception.text());
    } catch (const std::exception &error) {
        return withoutExceptionPrefix(QString::fromUtf8(error.what()));
    } catch (...) {
        return QStringLiteral("erro desconhecido");
    }
}

bool isExpiredAccount(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ExpiredAccountError &) {
        // The type alone settles it here; the wording is searched only for an AppException that
        // gets past this clause.
        return true;
    } catch (const AppException &exception) {
        const QString text = exception.text().toLower();
        return text.contains(QLatin1String("vencida")) || text.contains(QLatin1String("vencido"));
    } catch (...) {
        return false;
    }
}
